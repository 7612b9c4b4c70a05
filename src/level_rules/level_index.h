// What the rest of the game knows about the levels without opening their files. `levels make` writes it beside them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace crumb {

struct LevelIndex {
    static constexpr std::string_view kFileName = "index.json";

    /// The play popup's rows, such as "1,2,4-20,2-20", at level - 1. Empty for a level that does not exist.
    std::vector<std::string> levelTarget;
    /// A level file does not say on which grid it is played.
    std::vector<int> hexagonLevels;

    bool isHexagon(int level) const;

    /// The index of the levels that came with the game; empty, with a log line, when it cannot be read.
    static const LevelIndex& shipped();
    /// Whether a level file named after its number, such as `levels make` writes, is played on hexagons as the index
    /// beside it says. False without one, or for a file named otherwise.
    static bool playsOnHexagons(const std::filesystem::path& levelFile);
    /// Throws when the text is no index.
    static LevelIndex fromJson(std::string_view text);
    std::string toJson() const;
};

}  // namespace crumb
