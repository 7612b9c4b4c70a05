/*
 * Claims one folder for the process by holding a lock on a file in it, and reads, writes and
 * removes plain files there by name. open() has to succeed first: it records the folder only after
 * its checks have passed, and until then path() is empty and fileNamed() turns every name away.
 * The operations on files get their path from fileNamed(), so one name check governs them all.
 */
#include "platform/system/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/system/files.h"

namespace crumb {
namespace {
namespace fs = std::filesystem;

// In bytes. writeFile() adds six more for its draft, and 206 still fits the 255 that Linux file
// systems commonly allow.
constexpr std::size_t kLongestName = 200;

struct Claim {
    fs::path folder;
    /// The system drops the lock with the process, however that ends.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock{nullptr, std::fclose};
};

std::optional<fs::path> fileNamed(std::string_view name) {
    if (DataFolder::path().empty() || !DataFolder::isUsableName(name)) return std::nullopt;
    return DataFolder::path() / name;
}

/// Null, with errno set, when it cannot be opened for writing as a plain file.
std::FILE* openLock(const fs::path& file) {
    // O_CLOEXEC matters for the lock: a program started from the game would otherwise inherit the
    // descriptor and could hold the folder after the game has ended.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return nullptr;
    std::FILE* lock = fdopen(descriptor, "a");
    if (lock == nullptr) ::close(descriptor);
    return lock;
}

}  // namespace

fs::path DataFolder::defaultPath() {
    // A relative XDG_DATA_HOME is passed over. With HOME=/home/me the result is then
    // /home/me/.local/share/crumbtrail.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return fs::path{data} / "crumbtrail";
    }
    const char* home = std::getenv("HOME");
    return fs::path{home != nullptr ? home : "."} / ".local/share/crumbtrail";
}

void DataFolder::open(const fs::path& folder) {
    // An empty name would quietly put the save in whatever folder the game was started from.
    if (folder.empty()) throw std::runtime_error("the data folder has no name");
    Claim& claim = processWide<Claim>();
    // An earlier claim goes first. The lock belongs to the open file, not to the process, so
    // opening the same folder again would be refused by our own lock.
    claim = {};
    std::error_code error;
    // A failure here needs no check: the lock file cannot be opened in a folder that is not there.
    fs::create_directories(folder, error);
    claim.lock.reset(openLock(folder / ".lock"));
    if (!claim.lock && (errno == ENOSPC || errno == EDQUOT)) {
        throw std::runtime_error("the disk that holds the data folder " + folder.string() + " is full");
    }
    if (!claim.lock && errno == ELOOP) {
        throw std::runtime_error((folder / ".lock").string() +
                                 " is a symbolic link, which the game does not follow; remove it");
    }
    // A lock that is left from before opens in a folder where nothing new could be made, the save's journals included.
    if (!claim.lock || access(folder.c_str(), W_OK) != 0) {
        throw std::runtime_error("cannot write to the data folder " + folder.string());
    }
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
    if (flock(fileno(claim.lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error("another copy of the game is already using " + folder.string());
    }
    claim.folder = folder;
}

const fs::path& DataFolder::path() {
    return processWide<Claim>().folder;
}

bool DataFolder::isUsableName(std::string_view name) {
    const auto isForbidden = [](unsigned char letter) {
        return letter == '/' || letter == '\\' || std::iscntrl(letter);
    };
    // The prefix also covers the journals that SQLite keeps beside the save, such as save.db-wal.
    const bool isOurs = name.starts_with(kSaveFile) || name == kSettingsFile || name == kLogFile;
    // Refusing a leading dot keeps out "..", our .lock and the drafts of writeFile().
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' && !isOurs &&
           std::ranges::none_of(name, isForbidden);
}

bool DataFolder::exists(std::string_view name) {
    const auto file = fileNamed(name);
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

std::optional<std::string> DataFolder::read(std::string_view name) {
    const auto file = fileNamed(name);
    return file ? readFile(*file) : std::nullopt;
}

bool DataFolder::write(std::string_view name, std::string_view bytes) {
    const auto file = fileNamed(name);
    if (file && writeFile(*file, bytes)) return true;
    logWarning("Could not write \"{}\" in the data folder", name);
    return false;
}

void DataFolder::remove(std::string_view name) {
    std::error_code ignored;
    if (const auto file = fileNamed(name)) fs::remove(*file, ignored);
}

}  // namespace crumb
