// The special made by a line of six. It sends a wave over the whole board.
#pragma once

#include "kinds/pieces/special_piece.h"

namespace crumb {

class SpecialSix final : public SpecialPiece {
public:
    SpecialSix() : SpecialPiece(PieceKind::SpecialSix, 50) { isSpecial = true; }

    bool matchConditions(Cell origin, const MatchLines& lines) override {
        if (lines.longest() < 6) return false;
        create(origin, 0);
        return true;
    }

    bool performPower(Cell arrayRef) override {
        doPower6Match(arrayRef);
        return false;
    }

    using PieceDefinition::powerMatched;
    /// This form is asked first, so the wave also decides a swap with a colour bomb.
    bool powerMatched(Cell posA, Cell posB, bool execute, PieceDefinition& /*pdMain*/,
                      PieceDefinition& pdSub) override {
        if (!pdSub.isDestructible) return false;
        if (execute) start(doPower6Merge(posA, posB));
        return true;
    }

    EffectCounter* effectCounter() override { return &specialSixNum; }

    EffectCounter specialSixNum;

private:
    Routine doPower6Merge(Cell posA, Cell posB) {
        const RunningEffect running{specialSixNum};
        gm().mergePieces(posA, posB, false);
        co_await seconds(gm().gemSwitchSpeed);
        doPower6Match(posB);
    }
};

}  // namespace crumb
