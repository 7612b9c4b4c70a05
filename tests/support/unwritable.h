// Saves that cannot be written: a full disk, and a file that the player may not change.
#pragma once

#include <sys/resource.h>

#include <filesystem>

#include "platform/storage/prefs.h"

namespace crumb {

/// While it lives, no file of this process can grow beyond one page, as on a full disk. The signal that would end the
/// process is ignored, so that a write fails as it would there.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*handler_)(int) = nullptr;
};

/// While it lives, the file or folder cannot be changed, also by a process that may change anything else.
class Unwritable {
public:
    explicit Unwritable(std::filesystem::path path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    /// False where this system offers no way to make it so.
    bool holds() const { return holds_; }

private:
    std::filesystem::path path_;
    bool holds_ = false;
};

/// What the save file holds, read past the game.
Prefs::Values savedIn(const std::filesystem::path& save);

}  // namespace crumb
