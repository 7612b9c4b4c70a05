// What a tutorial lays over the level: two dim layers, the hand, the baker's words and the next button.
#pragma once

#include "scenes/level/level_scene.h"

namespace crumb {

void addTutorialOverlay(LevelScene& scene);

}  // namespace crumb
