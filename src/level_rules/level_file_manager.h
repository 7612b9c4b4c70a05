// Reads and writes level files. Only whole, checked levels come out of the reader or go into a file.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "level_rules/level_file.h"

namespace crumb {

/// Why a level cannot be used. Operations that know the file say "FILE: reason".
class LevelFileError : public std::runtime_error {
public:
    explicit LevelFileError(const std::string& reason) : std::runtime_error(reason) {}
    LevelFileError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// Every operation reports failure by throwing a `LevelFileError`.
class LevelMapManager {
public:
    static LevelFile readLevelMapXmlFile(const std::filesystem::path& file);
    /// Checks the level first, so that a good file is never replaced by one that cannot be read.
    static void CreateLevelMapXmlFile(const LevelFile& level, const std::filesystem::path& file);
    /// Replaces the file `name` in the folder `path` in one step: a reader sees the old text or the new one.
    static void CreateFile(const std::filesystem::path& path, const std::string& name, std::string_view change_value);

    /// Parses and checks the text of a level file.
    static LevelFile fromXml(std::string_view xml);
    /// The text of a level file, whether or not the level is sound.
    static std::string toXml(const LevelFile& level);
    /// Refuses a level that the game could not set up or show.
    static void check(const LevelFile& level);

private:
    static void checkBoard(const LevelInfo& info);
};

}  // namespace crumb
