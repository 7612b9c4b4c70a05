// The SQLite file behind Prefs: one table, `prefs(key TEXT PRIMARY KEY, value)`.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "platform/storage/prefs.h"

struct sqlite3;

namespace crumb {

class PrefsFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    /// The file is no database, or a broken one. Every other failure is a plain std::runtime_error.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// A sound database whose `prefs` is not our table: writes to it would fail, or be read back wrong.
    struct Foreign : Damaged {
        Foreign(const std::string& what, Prefs::Values readable) : Damaged(what), values(std::move(readable)) {}
        /// The last value of each key that reads as ours.
        Prefs::Values values;
    };

    /// Throws std::runtime_error, not Damaged, when the file or one of its journals is a symbolic link.
    explicit PrefsFile(const std::filesystem::path& file);

    Prefs::Values read() const;
    /// False while the file is one that this process may not write.
    bool canWrite() const;

    /// Stores the changed keys in one transaction, deleting those that have no value any more.
    void write(const Keys& changed, const Prefs::Values& values);

private:
    void prepareForWrites();
    /// A file that could not be written when it was opened may be writable by now.
    void reopenIfReadOnly();

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace crumb
