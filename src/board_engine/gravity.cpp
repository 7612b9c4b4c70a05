// The gravity loop: which cells need a piece, and when the board counts as settled.
#include <algorithm>
#include <limits>

#include "board_engine/game_manager.h"

namespace crumb {
namespace {

/// After this many passes in which nothing moved, the cells that are still empty cannot be reached.
constexpr int kFruitlessPasses = 3;
constexpr int kNoDemand = std::numeric_limits<int>::min() / 2;

bool letsPieceOut(Board& cell, BoardDirection falling) {
    SubBoardPanel* edge = cell.getSubPanelFrom(falling);
    return cell.panel.isStealable() && edge && edge->allowsGravity();
}

/// How many more pieces the cells beyond `from` want than the holes between them can hold, at the best point.
/// A hole lets pieces in when this is positive. Holes on the way are answered from the same walk instead of being
/// asked, which would walk the rest of the column again for each of them.
int demandBeyond(Board& from, BoardDirection falling) {
    Board* cell = from.boardEnumToReference(falling);
    if (!cell || !letsPieceOut(from, falling)) return kNoDemand;
    const bool isHole = cell->panel.is(PanelKind::Empty);
    if (!isHole && !cell->panel.allowsGravity()) return kNoDemand;

    const int further = demandBeyond(*cell, falling);
    if (isHole && further <= 0) return kNoDemand;
    const int passing = further - (cell->pnd().hasStartingPiece ? 0 : 1);
    return cell->isVacant() ? 1 + std::max(passing, 0) : passing;
}

}  // namespace

Routine GameManager::updater() {
    if (node().position() != currentPosition_ || size != currentSize_) {
        currentPosition_ = node().position();
        currentSize_ = size;
        refreshPosition();
    }
    const float period = gameUpdateSpeed;
    while (gameState() != GameState::GameOver) {
        if (!settle_.gravity || gameState() == GameState::GameFinalizing) gravityCheck();
        drop_sound_play_time_ += period;
        co_await seconds(period);
    }
}

void GameManager::gravityCheck() {
    settle_.gravity = true;
    for (const Board* cell : board) {
        if (!dropPieces(cell->arrayRef)) settle_.gravity = false;
    }
    if (!settle_.gravity) {
        const bool givesUp = settle_.dropNum >= kFruitlessPasses && std::ranges::none_of(board, &Board::isBusy);
        settle_.gravity = givesUp;
        settle_.dropNum = std::min(settle_.dropNum + 1, kFruitlessPasses);
    }
    if (settle_.gravity) removeStrandedPieces();
    settle_.checkingGravity = !settle_.gravity;
}

/// A piece on its way through a hole is left hanging there when a slide or a portal fills its cell first.
void GameManager::removeStrandedPieces() {
    for (const Board* cell : board) {
        // A piece worth having may wait there for the next gap. A countdown bomb would go off out of reach.
        const bool goes = cell->holds(PieceKind::Normal) || cell->holds(PieceKind::CountDownBoom);
        if (goes && cell->panel.is(PanelKind::Empty)) cell->piece()->removePiece();
    }
}

bool GameManager::dropPieces(Cell cell) {
    Board* target = findBoard(cell);
    if (!target) return true;
    if (!target->replacementNeeded()) return !target->isBusy();
    target->isBeingDelayed = true;
    start(newPieceMode == NewPieceMethod::Appear ? appearModePieces(target) : movePieces(target));
    return false;
}

int GameManager::countUnfilled(Cell cell, bool ignoreTotalCount) {
    const BoardDirection falling = fallingDirection(currentGravity);
    int count = 0;
    for (Board* next = iBoard(cell).boardEnumToReference(falling); next; next = next->boardEnumToReference(falling)) {
        if (next->replacementNeeded()) ++count;
        if ((count > 0 && ignoreTotalCount) || !next->panel.isStealable()) break;
    }
    return count;
}

int GameManager::countBlockedUnfilled(Cell cell, bool ignoreTotalCount) {
    const BoardDirection falling = fallingDirection(currentGravity);
    Board& from = iBoard(cell);
    if (ignoreTotalCount) return demandBeyond(from, falling) > 0 ? 1 : 0;
    if (!letsPieceOut(from, falling)) return 0;

    int count = 0;
    for (Board* next = from.boardEnumToReference(falling); next; next = next->boardEnumToReference(falling)) {
        if (!next->panel.allowsGravity()) break;
        if (next->isVacant()) ++count;
        if (!letsPieceOut(*next, falling)) break;
        if (!next->pnd().hasStartingPiece) --count;
    }
    return count;
}

}  // namespace crumb
