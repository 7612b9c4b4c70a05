/*
 * Reads and replaces whole files, and makes temporary folders that go with their owner.
 * writeFile() fills a hidden draft beside the target and renames it over the target only once the
 * bytes are synced, so a reader meets the old file or the new one, not a part.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace crumb {
namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::ifstream in{file, std::ios::binary};
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives an empty string, which callers can tell from null.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const fs::path& file, std::string_view bytes) {
    // "notes.txt" is drafted as ".notes.txt.part" in the same folder, since a rename cannot cross
    // file systems.
    const fs::path draft = file.parent_path() / ("." + file.filename().string() + ".part");
    // Made anew, so that no link left in its place can send the bytes elsewhere; the rename replaces a link at
    // `file` itself and leaves its target alone.
    unlink(draft.c_str());
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    std::FILE* out = fdopen(descriptor, "wb");
    if (out == nullptr) {
        close(descriptor);
        unlink(draft.c_str());
        return false;
    }
    // fwrite returns 0 for an empty item, so empty content skips it.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out) == 1) &&
                         std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    const bool closed = std::fclose(out) == 0;
    if (written && closed && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "crumbtrail-XXXXXX";
    // mkdtemp writes the name it chose over the X's.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace crumb
