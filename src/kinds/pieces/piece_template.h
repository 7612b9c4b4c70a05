// Where a new piece kind starts from.
#pragma once

#include "board_engine/chance.h"
#include "kinds/goal_report.h"

namespace crumb {

/// A kind that no shape makes, that has no power and that never drops in.
class APieceTemplate : public PieceDefinition {
protected:
    explicit APieceTemplate(PieceKind pieceKind) : PieceDefinition(pieceKind) { createdByMatch = false; }

    /// The piece stays through reshuffles, and is not fired with the specials when the level is won.
    void keepOnBoard() { ignoreReset = ignorePopSpecial = true; }
};

/// A goal piece that has no colour to match and that no blast destroys.
class PrizePiece : public APieceTemplate {
protected:
    explicit PrizePiece(PieceKind pieceKind) : APieceTemplate(pieceKind) {
        isSpecial = true;
        isDestructible = false;
        keepOnBoard();
    }
};

/// A kind that drops in with the colours of the level's plain pieces, so that it can be matched with them.
class WeightedPiece : public APieceTemplate {
public:
    int skinToUseDuringSpawn(Cell /*cell*/) override {
        const std::vector<int>& levelWeights = gm().pieceKind(PieceKind::Normal).weights;
        return drawWeighted(levelWeights, sumOfWeights(levelWeights, gm().NumOfActiveType)).value_or(0);
    }

    bool weightedSpawn = false;  ///< Offers itself for every refill.

protected:
    using APieceTemplate::APieceTemplate;
};

}  // namespace crumb
