// What a designer need not write, because it follows from the drawing and the goals.
#pragma once

#include "levels/recipe.h"

namespace crumb {

/// Numbers the snowmen, finds the treasures' exits and the climbers' goal cells, and sets the switches that the
/// drawing implies.
void completeRecipe(Recipe& recipe);

}  // namespace crumb
