// The folder that holds the player's save, the log and the files that the game keeps between runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace crumb {

class DataFolder {
public:
    static constexpr std::string_view kSaveFile = "save.db";
    static constexpr std::string_view kSettingsFile = "settings.json";
    static constexpr std::string_view kLogFile = "crumbtrail.log";

    /// Where the desktop keeps this user's data for us.
    static std::filesystem::path defaultPath();

    /// Makes the folder if need be and claims it for this process.
    /// Throws std::runtime_error when it has no name, cannot be made or another copy of the game is using it.
    static void open(const std::filesystem::path& folder);

    /// Empty until the folder is opened; until then no file exists and none can be written.
    static const std::filesystem::path& path();

    /// Names may come from a server, so the operations below refuse any but a plain file name, and the game's own
    /// files.
    static bool isUsableName(std::string_view name);

    static bool exists(std::string_view name);
    static std::optional<std::string> read(std::string_view name);
    /// Replaces the file whole or leaves it as it was. A failure is logged.
    static bool write(std::string_view name, std::string_view bytes);
    static void remove(std::string_view name);
};

}  // namespace crumb
