// A picture of a level as the player first sees it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace crumb {

struct DrawOptions {
    std::string level;  ///< The number of a shipped level, or a level file.
    std::filesystem::path picture;
    bool hexagons = false;
    bool grid = false;  ///< Adds the construction lines.
    std::uint64_t seed = 1;
};

/// Throws when the level cannot be read or the picture cannot be written.
void drawLevel(const DrawOptions& options);

}  // namespace crumb
