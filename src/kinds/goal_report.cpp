/*
 * Steps the screen's count and sends an item flying for what was collected; a colour does so once
 * for each time `slotList` names it.
 */
#include "kinds/goal_report.h"

#include <algorithm>

namespace crumb {

void collectGoalItem(GoalKind goal, Vec3 from, int variant, float wait) {
    ++screen().typeCurrentCount;
    gm().PieceFlyup(goal, from, variant, wait);
}

int colourGoalsOf(const GamePiece& piece) {
    return wc().isGetTypesGame ? static_cast<int>(std::ranges::count(gm().slotList, piece.slotNum)) : 0;
}

void collectColour(const GamePiece& piece, float wait) {
    for (int i = colourGoalsOf(piece); i > 0; --i) {
        collectGoalItem(GoalKind::Colour, piece.worldPosition(), piece.slotNum, wait);
    }
}

void countDown(std::vector<int>& counters, int variant) {
    // `variant` must be 0 or more; with three counters, 3 changes nothing.
    if (variant < std::ssize(counters)) --counters[variant];
}

}  // namespace crumb
