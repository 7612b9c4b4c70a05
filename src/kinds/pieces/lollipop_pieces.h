// Lollipops are placed by the level, and taken only by a hit on them or beside them.
#pragma once

#include "kinds/pieces/piece_template.h"
#include "platform/core/log.h"

namespace crumb {

class LollipopPiece final : public PrizePiece {
public:
    LollipopPiece() : PrizePiece(PieceKind::Lollipop) {}

    void splashDamage(Board& board) override {
        --wc().lollipopNeed;
        if (wc().isLollipopGame) collectGoalItem(GoalKind::Lollipop, board.piece()->worldPosition());
        board.forceDestroyBox();
        gm().unsettle();
    }
};

/// Still in its wrapper: a hit leaves a plain lollipop.
class LollipopPiece_2 final : public PrizePiece {
public:
    LollipopPiece_2() : PrizePiece(PieceKind::Lollipop2) {}

    void splashDamage(Board& board) override {
        constexpr float kUnwrapSeconds = 0.1F;
        logInfo("piece splashDamage:");
        board.piece()->removePiece();
        board.spawnNewAppear(gm().pieceKind(PieceKind::Lollipop), kUnwrapSeconds, 0);
    }
};

}  // namespace crumb
