/*
 * Makes writes fail while a guard object lives, and reads a save directly through SQLite.
 * `FullDisk` limits file size for the whole process; `Unwritable` bars one path, by the immutable
 * flag for root and by permission bits for other users.
 */
#include "support/unwritable.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>

namespace crumb {
namespace {
namespace fs = std::filesystem;

/// The administrator may write anything that its permissions forbid, but not an immutable file.
bool setImmutable(const fs::path& path, bool immutable) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // Skipped when the flags could not be read, since flags built on 0 would clear the file's
    // others.
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return done;
}

}  // namespace

// The signal is ignored before the limit drops, and the destructor goes the other way round, so
// the limit never meets the default action.
FullDisk::FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit falls. A process without privileges could not raise a lowered hard limit
    // again.
    const rlimit full{4096, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
}

Unwritable::Unwritable(fs::path path) : path_(std::move(path)) {
    if (geteuid() == 0) {
        holds_ = setImmutable(path_, true);
        return;
    }
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, error);
    holds_ = !error;
}

Unwritable::~Unwritable() {
    if (geteuid() == 0) {
        setImmutable(path_, false);
        return;
    }
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add, ignored);
}

Prefs::Values savedIn(const fs::path& save) {
    Prefs::Values values;
    sqlite3* database = nullptr;
    sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        if (sqlite3_column_type(rows, 1) == SQLITE_INTEGER) {
            values.emplace(key, sqlite3_column_int(rows, 1));
        } else {
            values.emplace(key, reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
        }
    }
    // The statement goes first, because `sqlite3_close` refuses a connection that still has one.
    sqlite3_finalize(rows);
    sqlite3_close(database);
    return values;
}

}  // namespace crumb
