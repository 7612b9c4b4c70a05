// The screen around the board: background, top bar, boosters, banners and panels.
#pragma once

#include "scenes/level/level_scene.h"

namespace crumb {

/// Adds `GameUIManager` to the level object and builds all that it works with.
void buildLevelScreen(LevelScene& scene);

}  // namespace crumb
