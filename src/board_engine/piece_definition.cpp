/*
 * Holds what piece kinds share: choosing a skin, offering a cell's lines to a kind, and releasing
 * a destroyed piece after a delay.
 */
#include "board_engine/piece_definition.h"

#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/lines.h"

namespace crumb {

constexpr float kReleaseSeconds = 0.5F;

const Template* PieceDefinition::getSkin(int num) const {
    // A negative slot turns into a huge `size_t`, so it gets the last skin as well.
    return skin.empty() ? nullptr : &skin[std::min(static_cast<size_t>(num), skin.size() - 1)];
}

bool PieceDefinition::checkPattern(Cell cell, PieceKind checkNum) {
    Board& origin = gm().iBoard(cell);
    // True means unclaimed, so the scan goes on to other kinds.
    if (!gm().pieceKind(checkNum).createdByMatch || !standsInLine(origin)) return true;
    return gm().validateMatch(checkNum, cell, collectLines(origin));
}

void PieceDefinition::DelayDestory(const PieceRef& gp) {
    gp->master().isFalling = true;
    // The routine holds its own copy of the reference across the wait.
    start(releaseLater(gp));
}

Routine PieceDefinition::releaseLater(PieceRef gp) {
    co_await seconds(kReleaseSeconds);
    // Once another piece has taken the cell, the flag is that piece's.
    if (gp->isOnBoard()) gp->master().isFalling = false;
    gm().unsettle();
    gp->DestroyThisPiece();
}

}  // namespace crumb
