// The legend of a recipe's drawing.
#pragma once

#include "levels/recipe.h"
#include "levels/recipe_words.h"

namespace crumb {

/// One row: a word a cell, `|` between two cells for a wall, and `<` or `>` at the end for a conveyor.
DrawnRow parseDrawnRow(const Words& words, int line);

}  // namespace crumb
