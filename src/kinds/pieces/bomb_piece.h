// The special made by two crossing lines. It blasts the cells around it twice, and goes with the second blast.
#pragma once

#include "kinds/pieces/special_piece.h"

namespace crumb {

class BombPiece final : public ColouredSpecial {
public:
    BombPiece() : ColouredSpecial(PieceKind::Bomb, 40) {}

    bool matchConditions(Cell origin, const MatchLines& lines) override;
    bool performPower(Cell arrayRef) override;
    using PieceDefinition::powerMatched;
    /// With a line piece or another bomb.
    bool powerMatched(Cell posA, Cell posB, bool execute, const PieceRef& thisGp, const PieceRef& otherGp) override;
    EffectCounter* effectCounter() override { return &bombPieceNum; }

    std::vector<Template> BoomMergeEffect;  ///< By colour slot.
    EffectCounter bombPieceNum;

private:
    void collectAsSpecial(const GamePiece& gp) override;
    void doBombPower(Cell centre, int radius);
    Routine newDoBombPower(Cell cell);
    Routine doPowerMergeX(Cell posA, Cell posB);
    Routine doPowerMergeXX(Cell posA, Cell posB, PieceRef thisGp, PieceRef otherGp);
    void sweepBeyondBlast(const Board* from, animType effect, BoardDirection direction) const;

    Ref<Tween> shaking_;
};

}  // namespace crumb
