/*
 * Keeps downloaded pictures in one folder inside the data folder. Loading, removing and saving all
 * take their path from `fileNamed`, so the name and the folder are checked in one place, anew for
 * each operation. `download` fetches first, so a name or folder that is refused shows only when
 * the picture is saved.
 */
#include "services/promotion/picture_cache.h"

#include <algorithm>
#include <cctype>

#include "platform/assets/picture.h"
#include "platform/http/http.h"
#include "platform/system/data_folder.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"

namespace crumb {
namespace {
namespace fs = std::filesystem;

/// A link in the folder's place would let a server's names write, read and delete wherever it points.
bool isLinked(const fs::path& folder) {
    std::error_code error;
    // A folder that does not exist yet is no link, so the first save can go on to create it.
    return fs::is_symlink(folder, error);
}

std::optional<fs::path> fileNamed(std::string_view name) {
    // With an empty data path the folder would be a relative one, looked up in the working
    // directory.
    if (DataFolder::path().empty() || !PictureCache::isPictureName(name)) return std::nullopt;
    const fs::path folder = DataFolder::path() / PictureCache::kFolder;
    if (isLinked(folder)) return std::nullopt;
    return folder / name;
}

bool save(std::string_view name, std::string_view bytes) {
    const auto file = fileNamed(name);
    if (!file) return false;
    std::error_code showsInTheWrite;
    // A folder that is already there is no error to `create_directory`.
    fs::create_directory(file->parent_path(), showsInTheWrite);
    return writeFile(*file, bytes);
}

std::string savingError() {
    const fs::path folder = DataFolder::path() / PictureCache::kFolder;
    // Asked again after the failed save, to tell this cause from the others.
    if (isLinked(folder)) return folder.string() + " is a symbolic link, which the game does not follow";
    return "The picture could not be saved";
}

}  // namespace

bool PictureCache::isPictureName(std::string_view name) {
    std::string ending = fs::path{name}.extension();
    // `tolower` is undefined for negative values, hence the unsigned letter. Only the copied
    // ending is changed: "A.PNG" passes and keeps its name.
    std::ranges::transform(ending, ending.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return DataFolder::isUsableName(name) && (ending == ".png" || ending == ".jpg" || ending == ".jpeg");
}

bool PictureCache::isIconName(std::string_view icon) {
    // The more-apps page keeps each icon under its name with .png added, so that longer name must fit too.
    return DataFolder::isUsableName(icon) && isPictureName(std::string{icon} + ".png");
}

std::string PictureCache::fileFor(std::string_view icon) {
    // "a.jpg" stays as it is, while "a" becomes "a.png" and "a.webp" becomes "a.webp.png".
    return isPictureName(icon) ? std::string{icon} : std::string{icon} + ".png";
}

const Sprite* PictureCache::load(std::string_view name) {
    const auto file = fileNamed(name);
    const auto bytes = file ? readFile(*file) : std::nullopt;
    return bytes ? decodePicture(*bytes) : nullptr;
}

void PictureCache::remove(std::string_view name) {
    std::error_code ignored;
    if (const auto file = fileNamed(name)) fs::remove(*file, ignored);
}

// `error` must outlive the wait, so it has to belong to a caller that awaits this routine; the two
// names are copies.
Routine PictureCache::download(std::string icon, std::string name, std::string& error) {
    const std::string url = joinUrl(settings().imageServer, "/image/" + percentEncode(icon));
    HttpResponse picture;
    co_await fetchAsJpeg(url, picture);
    error = picture.error;
    if (picture.ok() && !save(name, picture.body)) error = savingError();
}

}  // namespace crumb
