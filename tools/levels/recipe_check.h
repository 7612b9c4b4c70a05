// Catches the mistakes that would still make a readable level file, but not a level worth playing.
#pragma once

#include "levels/recipe.h"

namespace crumb {

/// Throws a `RecipeError` for the first mistake.
void checkRecipe(const Recipe& recipe);

}  // namespace crumb
