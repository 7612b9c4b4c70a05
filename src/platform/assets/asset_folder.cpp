/*
 * Locates the assets folder from the running program's own path, so `/opt/x/bin/game` gives
 * `/opt/x/assets`, and reads texts in it.
 */
#include "platform/assets/asset_folder.h"

#include "platform/system/files.h"

namespace crumb {

const std::filesystem::path& assetFolder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder;
}

std::optional<std::string> readTextAsset(std::string_view path) {
    return readFile(assetFolder() / path);
}

}  // namespace crumb
