/*
 * Converts the level index between JSON and its value, and answers from it whether a level is
 * played on hexagons. The shipped index is read once and kept, while `playsOnHexagons` opens the
 * index beside the given file on each call. Both catch JSON errors, log them and fall back;
 * `fromJson` itself lets them through.
 */
#include "level_rules/level_index.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_folder.h"
#include "platform/core/log.h"

namespace crumb {

// The member names are the JSON keys, so renaming a member changes the format. Reading throws when
// either key is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelIndex, levelTarget, hexagonLevels)

namespace {

LevelIndex readShipped() {
    try {
        return LevelIndex::fromJson(readTextAsset("LevelData/" + std::string{LevelIndex::kFileName}).value_or(""));
    } catch (const nlohmann::json::exception& error) {
        logError("The index of the levels cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace

bool LevelIndex::isHexagon(int level) const {
    return std::ranges::find(hexagonLevels, level) != hexagonLevels.end();
}

const LevelIndex& LevelIndex::shipped() {
    static const LevelIndex index = readShipped();
    return index;
}

bool LevelIndex::playsOnHexagons(const std::filesystem::path& levelFile) {
    const std::string stem = levelFile.stem().string();
    int number = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    // The whole stem must be a number: "12.xml" gives 12, while "12b.xml" stops at the b and is
    // refused.
    if (error != std::errc{} || end != stem.data() + stem.size()) return false;
    std::ifstream file{levelFile.parent_path() / kFileName};
    if (!file) return false;
    const std::string text{std::istreambuf_iterator<char>{file}, {}};
    try {
        return fromJson(text).isHexagon(number);
    } catch (const nlohmann::json::exception& error) {
        logError("The index beside {} cannot be read: {}", levelFile.string(), error.what());
        return false;
    }
}

LevelIndex LevelIndex::fromJson(std::string_view text) {
    return nlohmann::json::parse(text).get<LevelIndex>();
}

std::string LevelIndex::toJson() const {
    return nlohmann::json(*this).dump(1) + '\n';
}

}  // namespace crumb
