// The SQLite file behind Prefs: one table, `prefs(key TEXT PRIMARY KEY, value)`.
#pragma once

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

    explicit PrefsFile(const std::filesystem::path& file);

    Prefs::Values read() const;

    /// Stores the changed keys in one transaction, deleting those that have no value any more.
    void write(const Keys& changed, const Prefs::Values& values);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace crumb
