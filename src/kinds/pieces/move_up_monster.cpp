#include "kinds/pieces/move_up_monster.h"

namespace crumb {
namespace {

/// The rules remove a monster that has got through by the same call that reports a destroyed one.
bool hasArrived(const GamePiece& monster) {
    const Board& cell = monster.master();
    return !cell.isFalling && isListed(wc().upMonsterGoal, GoalCell{cell.arrayRef.x, cell.arrayRef.y});
}

void collect(const GamePiece& monster, float wait) {
    if (wc().isUpMonsterGame) {
        countDown(wc().upMonsterCollected, monster.slotNum);
        collectGoalItem(GoalKind::UpMonster, monster.worldPosition(), monster.slotNum, wait);
    }
    gm().unsettle();
}

}  // namespace

void MoveUpMonster::onPieceDestroyed(GamePiece& gp) {
    if (!hasArrived(gp)) collect(gp, 0);
}

void MoveUpMonster::onPieceDestroyed(GamePiece& gp, float waittime) {
    if (hasArrived(gp)) return;
    gm().playPieceEffect(gp.master().arrayRef);
    collect(gp, waittime);
}

Routine MoveUpMonster::forceMove(Cell cell) {
    co_await seconds(gm().gravityDelayTime + gm().gravityDropSpeed + gm().matchCheckSpeed + gm().gameUpdateSpeed);
    const Board* above = gm().findBoard({cell.x, cell.y + 1});
    if (above == nullptr || above->holds(PieceKind::MoveUpMonster)) co_return;
    // On the cell, whatever stands there by now: two specials that have fallen into the pair combine.
    gm().ForceDraggedFromHere(cell, above->arrayRef);
}

}  // namespace crumb
