// The goals of a level, in the order in which the screen lists them.
#pragma once

#include <vector>

#include "board_engine/level_screen.h"

namespace crumb {

class WinningConditions;

/// The counts are those still to do, so ask before play begins.
std::vector<GoalSlot> goalsOf(const WinningConditions& rules);

}  // namespace crumb
