// Destruction after a delay, as specials, boosters and board mechanics order it.
#include <algorithm>

#include "board_engine/game_manager.h"

namespace crumb {
namespace {

void scoreIfDestructible(const Board& cell, int points) {
    if (cell.isFilled() && cell.pd()->isDestructible) cell.gm.increaseScore(points, cell.arrayRef);
}

/// A layer that protects its piece, or holds none, takes the blow itself.
void hitProtectingLayer(Board& cell) {
    if (!cell.panel.isDestructible()) cell.panelHit();
    cell.gm.unsettle();
}

void showTopLayer(const Board& cell, bool shown) {
    for (Node* object : {cell.panel.frontPanel(), cell.panel.backPanel()}) {
        if (object) object->setActive(shown);
    }
}

Routine destroyInTimeRoutine(Board* cell, float delay, int points, bool sign, RunningEffect /*errand*/) {
    if (cell->piece()->markedForDestroy) co_return;
    co_await seconds(delay);
    scoreIfDestructible(*cell, points);
    if (cell->holdsLollipop()) {
        cell->SplashDamage();
    } else if (sign) {
        cell->destroyBox_sign();
    } else {
        cell->destroyBox();
    }
    hitProtectingLayer(*cell);
}

Routine destroyInTimeMarkedRoutine(PieceRef piece, float delay, int points) {
    piece->markedForDestroy = true;
    piece->disableInput();
    co_await seconds(delay);
    // A piece that was removed or converted meanwhile has lost its mark.
    if (!piece->markedForDestroy) co_return;
    Board& cell = piece->master();
    cell.gm.increaseScore(points, cell.arrayRef);
    cell.destroyMarked();
    hitProtectingLayer(cell);
}

Routine destroyInTimeRoutineHorizontalFailing(Board* cell, float delay, bool showsLayerAgain) {
    if (delay > 0) co_await seconds(delay);
    cell->isFalling = false;
    if (showsLayerAgain) showTopLayer(*cell, true);
    hitProtectingLayer(*cell);
}

/// The booster passes over the cell at `passes` and lets go of the whole row at `ends`.
Routine destroyInTimeRoutineHorizontal(Board* cell, float passes, float ends, int points, RunningEffect /*errand*/) {
    const bool spared = cell->piece()->markedForDestroy;
    co_await seconds(passes);
    // Only what was showing comes back: a layer under a slate, or cleared snow, stays hidden.
    const Node* top = cell->panel.frontPanel() ? cell->panel.frontPanel() : cell->panel.backPanel();
    const bool hides = !spared && top && top->activeSelf();
    if (!spared) {
        scoreIfDestructible(*cell, points);
        if (cell->holdsLollipop()) {
            cell->SplashDamage();
            // A collected lollipop leaves its cell to the booster too, so that the row refills only once it is through.
            if (!cell->isFilled()) cell->isFalling = true;
        } else {
            cell->destroyBoxHorizontal();
        }
        cell->gm.unsettle();
    }
    if (hides) showTopLayer(*cell, false);
    co_await destroyInTimeRoutineHorizontalFailing(cell, ends - passes, hides);
}

Routine lockJustCreatedRoutine(PieceRef piece, float time) {
    piece->justCreated = true;
    piece->master().isActive = false;
    co_await seconds(time);
    piece->justCreated = false;
    // Even when the piece has been replaced meanwhile: nothing else would ever free the cell.
    Board& cell = piece->master();
    cell.isFalling = false;
    cell.isActive = true;
    if (piece->isOnBoard()) cell.placePiece();
    cell.gm.unsettle();
}

Routine mergePiecesRoutine(Board* a, Board* b, bool both) {
    const float slideSeconds = a->gm.gemSwitchSpeed;
    a->isFalling = b->isFalling = true;
    a->exchangePieces(*b);
    if (both) a->applyTweening(slideSeconds);
    b->applyTweening(slideSeconds);
    const PieceRef stayed = a->piece();
    co_await seconds(slideSeconds);
    a->isFalling = b->isFalling = false;
    // It usually goes with the combination, but must not be left lying on the wrong cell when it survives.
    if (!both && stayed == a->piece()) a->applyTweening(slideSeconds);
    a->gm.unsettle();
}

}  // namespace

void GameManager::destroyInTime(Cell cell, float delay, int mScore) {
    start(destroyInTimeRoutine(&iBoard(cell), delay, mScore, false, RunningEffect{errands_}));
}

void GameManager::destroyInTime(Cell cell, float delay, int mScore, Vec3 flyupPos) {
    Board& target = iBoard(cell);
    for (const int slot : slotList) {
        if (slot == target.piece()->slotNum && target.pd()->countedByColour) {
            PieceFlyup(GoalKind::Colour, flyupPos, slot, delay);
        }
    }
    start(destroyInTimeRoutine(&target, 0, mScore, true, RunningEffect{errands_}));
}

void GameManager::destroyInTimeMarked(Cell cell, float delay, int mScore) {
    Board& target = iBoard(cell);
    if (!target.isFilled()) {
        target.isFalling = false;
    } else if (!target.piece()->markedForDestroy) {
        start(destroyInTimeMarkedRoutine(target.piece(), delay, mScore));
    }
}

void GameManager::destroyInTimeHorizontal(Cell cell, float delay, float wart_time, int mScore) {
    start(destroyInTimeRoutineHorizontal(&iBoard(cell), wart_time, delay, mScore, RunningEffect{errands_}));
}

void GameManager::lockJustCreated(Cell cell, float time) {
    if (iBoard(cell).isFilled()) start(lockJustCreatedRoutine(iBoard(cell).piece(), time));
}

void GameManager::mergePieces(Cell a, Cell b, bool both) {
    start(mergePiecesRoutine(&iBoard(a), &iBoard(b), both));
}

}  // namespace crumb
