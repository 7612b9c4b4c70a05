// The preferences: whole numbers and texts by key, which outlive the process.
//
// Reads come from memory. Everything a frame writes reaches the disk as one transaction at the frame's end, so a
// payment and its goods are saved together or not at all. Until open() is called, as in most unit tests, the values
// live in memory only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace crumb {

class Prefs {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A key that is absent, or holds the other type, reads as the fallback.
    static int getInt(std::string_view key, int fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    /// Null when absent; good until the next write.
    static const Value* find(std::string_view key);
    static bool hasKey(std::string_view key);
    static const Values& all();

    static void setInt(std::string_view key, int value);
    static void setString(std::string_view key, std::string_view value);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    /// Loads the save file, making it if need be. A damaged file is moved aside and its new path returned.
    /// Throws std::runtime_error when the file can be neither read nor replaced.
    static std::optional<std::filesystem::path> open(const std::filesystem::path& file);

    /// Saves what has changed; the frame loop calls this. After a failure the changes wait for the next call.
    static bool commit();
};

}  // namespace crumb
