// The pop piece, which switches between its two kinds after every move.
#pragma once

#include "kinds/after_move_places.h"
#include "kinds/pieces/piece_template.h"

namespace crumb {

class PopPiece : public WeightedPiece {
public:
    void onPieceCreated(GamePiece& gp) override;
    void onPieceGone(GamePiece& gp) override;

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

/// Shut: it joins no line and survives a colour bomb. It keeps the pop pieces of both kinds and turns them.
class PopPieceOff final : public PopPiece, public AfterMoveStep {
public:
    PopPieceOff() : PopPiece(PieceKind::PopOff) {}

    PieceDefinition* chanceToSpawnThis(Cell /*cell*/) override {
        return weightedSpawn || wc().canSpawnPopOff() ? this : nullptr;
    }

    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kPopPiecesTurn; }
    /// After an odd move they open, after an even one they shut; an open one may make a line at once.
    Routine afterMove() override;

    /// Either kind. One can leave at any change to the board, so walk a copy.
    PieceList pieces;
};

/// Open: it matches like a plain piece.
class PopPieceOn final : public PopPiece {
public:
    PopPieceOn() : PopPiece(PieceKind::PopOn) {}

    PieceDefinition* chanceToSpawnThis(Cell /*cell*/) override { return weightedSpawn ? this : nullptr; }
};

}  // namespace crumb
