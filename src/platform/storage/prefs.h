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

    /// Where a damaged save went, and whether values read from it were carried into the new one.
    struct SetAside {
        std::filesystem::path file;
        bool valuesKept = false;
    };

    /// Loads the save file, making it if need be. A damaged file, or one whose table is not ours, is moved aside;
    /// what can be read of the latter is kept. Throws std::runtime_error when the file can be neither read nor
    /// replaced, or is a symbolic link.
    static std::optional<SetAside> open(const std::filesystem::path& file);

    /// Saves what has changed; the frame loop calls this. After a failure the changes wait for the next call, and
    /// false says that something is still unsaved.
    static bool commit();
    /// Why changes wait that could not be written; empty while everything is saved.
    static const std::string& writeError();
};

}  // namespace crumb
