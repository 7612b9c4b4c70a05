// Between a level as a plain value and the components that play or edit it.
#pragma once

#include "level_rules/level_file.h"

namespace crumb {

class BoardLayout;
class GameManager;
class WinningConditions;

/// Fills the three components from a checked level and introduces them to each other. Call it before they are
/// created, once `gm.pieceManager` carries its kinds. `wc` must start after `gm`.
void applyLevel(const LevelFile& level, GameManager& gm, WinningConditions& wc, BoardLayout& bl);

/// The level that the components hold now.
LevelFile captureLevel(const BoardLayout& bl);

}  // namespace crumb
