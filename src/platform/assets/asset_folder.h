// The baked assets that ship beside the programs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace crumb {

/// `assets/`, next to the folder of the running program.
const std::filesystem::path& assetFolder();

/// A shipped text by its path in that folder, such as "LevelData/1.xml".
std::optional<std::string> readTextAsset(std::string_view path);

}  // namespace crumb
