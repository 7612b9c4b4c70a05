// From recipes to level files, by way of the editor operations.
#pragma once

#include <filesystem>
#include <vector>

#include "levels/recipe.h"

namespace crumb {

/// The recipes of every .txt file in the folder, or of the one file, by level number. Throws a `RecipeError`.
std::vector<Recipe> readRecipes(const std::filesystem::path& source);

/// The level with its ring of filler and its border codes, not yet checked.
LevelFile bake(const Recipe& recipe);

/// Writes N.xml for each recipe, and the index. Throws a `RecipeError` for a recipe whose level is refused.
void makeLevels(const std::vector<Recipe>& recipes, const std::filesystem::path& folder);

}  // namespace crumb
