/*
 * Lays out a temporary copy of the build, with the programs in `bin` beside `assets` full of
 * links, then swaps one link for a damaged file or for nothing.
 */
#include "damaged_build.h"

#include "platform/assets/asset_folder.h"
#include "process.h"

namespace crumb {
namespace fs = std::filesystem;

DamagedBuild::DamagedBuild(const std::string& asset, const Damage& damage) {
    fs::create_directories(folder_.path() / "bin");
    for (const char* program : {"playtest", "crumbtrail"}) {
        // A hard link cannot cross file systems. Taking the error code keeps that failure from
        // throwing, and the program is copied instead.
        std::error_code elsewhere;
        fs::create_hard_link(programPath(program), folder_.path() / "bin" / program, elsewhere);
        if (elsewhere) fs::copy_file(programPath(program), folder_.path() / "bin" / program);
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{assetFolder()}) {
        const fs::path copy = folder_.path() / "assets" / entry.path().lexically_relative(assetFolder());
        if (entry.is_directory()) fs::create_directories(copy);
        if (!entry.is_directory()) fs::create_symlink(entry.path(), copy);
    }
    const fs::path file = folder_.path() / "assets" / asset;
    const std::string bytes = readFile(file).value();
    // Removing the link leaves the shipped file as it was; the damaged bytes then go into a new
    // file of the copy's own.
    fs::remove(file);
    if (const auto damaged = damage(bytes)) writeFile(file, *damaged);
}

}  // namespace crumb
