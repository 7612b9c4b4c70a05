// Random levels that mix every kind, walls and conveyors, for the bot to find faults in.
#pragma once

#include <cstdint>
#include <string>

namespace crumb {

/// A recipe that `parseRecipes` accepts; the same for the same seed.
std::string randomRecipe(std::uint64_t seed);

}  // namespace crumb
