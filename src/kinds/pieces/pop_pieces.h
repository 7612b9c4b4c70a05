// The pop piece, which the rules switch between its two kinds after every move.
#pragma once

#include "kinds/pieces/piece_template.h"

namespace crumb {

class PopPiece : public WeightedPiece {
public:
    void onPieceCreated(GamePiece& gp) override { enlist(wc().PopList, gp.ref()); }
    void onPieceGone(GamePiece& gp) override { std::erase(wc().PopList, gp.ref()); }

    using PieceDefinition::onPieceDestroyed;
    /// It counts for its colour, but not for the star bar.
    void onPieceDestroyed(GamePiece& gp, float waittime) override {
        for (int i = colourGoalsOf(gp); i > 0; --i) {
            gm().PieceFlyup(GoalKind::Colour, gp.worldPosition(), gp.slotNum, waittime);
        }
        gm().unsettle();
    }

protected:
    explicit PopPiece(PieceKind pieceKind) : WeightedPiece(pieceKind) { ignorePopSpecial = true; }
};

/// Shut: it joins no line and survives a colour bomb.
class PopPieceOff final : public PopPiece {
public:
    PopPieceOff() : PopPiece(PieceKind::PopOff) {}

    PieceDefinition* chanceToSpawnThis(Cell /*cell*/) override {
        return weightedSpawn || wc().canSpawnPopOff() ? this : nullptr;
    }
};

/// Open: it matches like a plain piece.
class PopPieceOn final : public PopPiece {
public:
    PopPieceOn() : PopPiece(PieceKind::PopOn) {}

    PieceDefinition* chanceToSpawnThis(Cell /*cell*/) override { return weightedSpawn ? this : nullptr; }
};

}  // namespace crumb
