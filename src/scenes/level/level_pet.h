// The chosen pet in a level: its entrance, its seat on the stage, the trails of its skills and its picture on the win
// panel.
#pragma once

#include "scenes/level/level_scene.h"

namespace crumb {

/// After the level screen and the board's effects.
void addLevelPet(LevelScene& scene);

}  // namespace crumb
