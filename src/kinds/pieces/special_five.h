// The colour bomb, made by a line of five. It clears a colour, or turns one into the special it is swapped with.
#pragma once

#include "kinds/pieces/special_piece.h"

namespace crumb {

class SpecialFive final : public SpecialPiece {
public:
    SpecialFive() : SpecialPiece(PieceKind::SpecialFive, 50) { isSpecial = true; }

    bool matchConditions(Cell origin, const MatchLines& lines) override;
    /// Struck by something else, it clears a random colour.
    bool performPower(Cell arrayRef) override;
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, const PieceRef& thisGp, const PieceRef& otherGp) override;
    using PieceDefinition::onPieceDestroyed;
    void onPieceDestroyed(GamePiece& gp) override;
    void extraPiecePositioning(Node& thisPiece) override { thisPiece.localPosition.z -= thisPiece.localScale.z; }
    EffectCounter* effectCounter() override { return &specialFiveNum; }

    std::vector<Template> fiveMergeEffect;  ///< By colour slot.
    EffectCounter specialFiveNum;

private:
    Routine clearRandomColour(Cell origin);
    Routine specialMergeFive(Cell posA, Cell posB, PieceRef colourBomb, int slotNum);
    Routine specialFiveColored(Cell origin, int slotNum, float delay);
    std::vector<PieceRef> drawIn(Cell origin, int slotNum);
    Routine doPowerMergeFiveVH(Cell posA, Cell posB, PieceRef colourBomb, int slotNum);
    Routine doPowerMergeFiveX(Cell posA, Cell posB, PieceRef colourBomb, int slotNum);
    /// Slides the pair together and uses the colour bomb up.
    Routine spend(Cell posA, Cell posB, PieceRef colourBomb) const;
    Routine doPowerMergeFiveFive(Cell posA, Cell posB);
};

}  // namespace crumb
