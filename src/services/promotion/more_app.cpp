/*
 * Builds its rows once, at the start, from the pictures in a folder, and takes each title and
 * package from the file's name. A tap on a row ends in `openStorePage`. The panel itself only
 * slides between its two places.
 */
#include "services/promotion/more_app.h"

#include <set>

#include "platform/assets/asset_folder.h"
#include "platform/assets/picture.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/motion/tween.h"
#include "platform/system/files.h"
#include "platform/widgets/grid.h"
#include "services/promotion/app_descriptor.h"

namespace crumb {
namespace fs = std::filesystem;

void ListItem::show(const Sprite* picture, std::string title, std::string package) {
    const auto install = [package = std::move(package)] {
        logInfo("package name:{}", package);
        openStorePage(package);
    };
    ItemView::show({picture, std::move(title), install});
}

void MoreApp::onStart() {
    std::error_code noFolder;
    // The set sorts the paths, which a directory gives in no fixed order. They compare as text, so
    // "10" comes before "2". A folder that cannot be opened gives an empty set.
    const std::set<fs::path> files{fs::directory_iterator{assetFolder() / loadpath, noFolder},
                                   fs::directory_iterator{}};
    for (const fs::path& file : files) addRow(file);
    listview->get<Grid>()->reposition();
    if (emptyNote) emptyNote->setActive(listview->children().empty());
}

void MoreApp::addRow(const fs::path& file) {
    const std::string name = file.stem();
    const std::size_t lastSplit = name.find_last_of(splitchar);
    const Sprite* picture = decodePicture(readFile(file).value_or(""));
    if (!picture || lastSplit == std::string::npos) return logWarning("\"{}\" is no picture of a game", name);
    const std::string front = name.substr(0, lastSplit);
    // "01,Chess,com.a.chess" has the front "01,Chess" and the title "Chess". Without a second
    // separator the search gives `npos`, and adding 1 wraps it to 0, so the whole front is the
    // title.
    const std::string title = front.substr(front.find_last_of(splitchar) + 1);
    rowTemplate.instantiate(*listview).get<ListItem>()->show(picture, title, name.substr(lastSplit + 1));
}

void MoreApp::onUpdate() {
    if (input().backPressed()) closeMoreAppPanel();
}

void MoreApp::slideTo(Vec3 place) {
    constexpr float kSlideSeconds = 0.5F;
    // Ends a slide still under way, which would pull the panel towards the other place.
    node().cancelTweens();
    moveLocalTo(node(), place, kSlideSeconds).ease(Ease::OutQuad);
}

}  // namespace crumb
