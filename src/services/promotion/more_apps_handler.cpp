/*
 * Fills the page with the scene's own games, then puts the stored or downloaded list in their
 * place. `onStart` starts a single routine, and the later steps await one another, so a handler
 * never fills its list twice at once. A list that is accepted goes through `updateMoreAppsPage` to
 * `updateUI`, which finds an icon for each game before it adds the row. `_updatesChecked` is
 * shared by the handlers of a run.
 */
#include "services/promotion/more_apps_handler.h"

#include "platform/core/log.h"
#include "platform/http/http.h"
#include "platform/storage/prefs.h"
#include "platform/system/data_folder.h"
#include "platform/system/wall_clock.h"
#include "services/promotion/cross_promo_controller.h"
#include "services/promotion/picture_cache.h"

namespace crumb {
namespace {

constexpr const char* kListDayKey = "UpdateAdsMoreTime";

// The ending is added even to a name that has one: "a.png" is kept as "a.png.png", apart from the
// promotion window's "a.png". A bare "a" is "a.png" for both.
std::string iconFile(const AppItem& game) {
    return game.IconUrl + ".png";
}

/// A missing or damaged day becomes today: left as it is, it would read as today for ever.
bool listIsFromAnotherDay() {
    const int today = WallClock::local().dayOfYear;
    const int saved = Prefs::getInt(kListDayKey);
    if (saved < 1 || saved > 366) Prefs::setInt(kListDayKey, today);
    // Tests for a different day, not an earlier one, because the count starts again each year:
    // from 365 to 1 is another day too.
    return Prefs::getInt(kListDayKey) != today;
}

}  // namespace

void MoreAppsHandler::onStart() {
    // Must come before the rows are added, since `addRow` shows the button again.
    _moreAppsBtn->setActive(false);
    addSceneRows();
    _currentDesc = MoreAppsDescriptor::cached(kDescriptorFile);
    start(_currentDesc ? showCachedList() : checkForUpdates());
    report("data path: " + (DataFolder::path() / kDescriptorFile).string());
}

void MoreAppsHandler::showPage(bool shown) {
    _moreAppsPanel->setActive(shown);
    _moreAppsPanel1->setActive(shown);
}

void MoreAppsHandler::addSceneRows() {
    auto* loader = node().get<ItemLoader>();
    if (!loader) return;
    // The exchange leaves the loader empty, so its games cannot be added a second time.
    for (const ItemElement& game : std::exchange(loader->AndroidApps, {}))
        addRow(game.AppIcon, game.AppName, game.AppId);
}

void MoreAppsHandler::addRow(const Sprite* icon, std::string title, std::string package) {
    // The action keeps `this` in order to set `link`, so a row must not be tapped once the handler
    // is gone.
    list->AddItem({icon, std::move(title), [this, package = std::move(package)] { link = openStorePage(package); }});
    _moreAppsBtn->setActive(true);
}

Routine MoreAppsHandler::showCachedList() {
    // The stored games are listed first, so the page has its rows while the server is being asked,
    // and keeps them if it fails to answer.
    co_await updateUI(false);
    if (!_updatesChecked && listIsFromAnotherDay()) co_await checkForUpdates();
    _updatesChecked = true;
}

Routine MoreAppsHandler::checkForUpdates() {
    if (configFileUrl.empty()) co_return;
    // Set before the wait, so that another handler's `showCachedList` does not ask again in the
    // meantime.
    _updatesChecked = true;
    const HttpRequest request{.url = configFileUrl};
    HttpResponse answer;
    co_await fetch(request, answer);
    if (!answer.ok()) co_return logError("{}", answer.error);
    report("Descriptor downloaded");
    co_await updateMoreAppsPage(answer.body);
}

Routine MoreAppsHandler::updateMoreAppsPage(std::string text) {
    std::string reason;
    auto downloaded = MoreAppsDescriptor::parse(text, reason);
    if (!downloaded) {
        logError("MoreAppsPage: Json parse error {}", reason);
        co_return logError("MoreAppsPage: Error parsing downloaded descriptor file");
    }
    const bool replacing = _currentDesc.has_value();
    // Only an equal version is turned down; a lower one replaces the stored list as well.
    if (replacing && downloaded->Version == _currentDesc->Version) co_return report("Downloaded version is not new.");
    if (replacing) {
        // Going from 5 games to 3 removes the icons at places 3 and 4. This has to come before
        // `updateUI`, which downloads the new list's icons and may save one under the same name.
        for (auto dropped = downloaded->AppsCount(); dropped < _currentDesc->AppsCount(); ++dropped) {
            PictureCache::remove(iconFile(_currentDesc->Items[dropped]));
        }
    } else {
        report("First time file load");
    }
    DataFolder::write(kDescriptorFile, text);
    Prefs::setInt(kListDayKey, WallClock::local().dayOfYear);
    _currentDesc = std::move(downloaded);
    co_await updateUI(replacing);
}

Routine MoreAppsHandler::updateUI(bool force) {
    if (logOn) _currentDesc->Print();
    bool cleared = false;
    for (const AppItem& game : _currentDesc->Items) {
        if (logOn) game.Print();
        // In a replaced list an icon may have changed under its old name, so a forced run does not
        // look at the stored one.
        const Sprite* icon = force ? nullptr : PictureCache::load(iconFile(game));
        if (!icon) co_await downloadImage(game, icon);
        if (!icon) {
            logError("MoreAppsPage: Failded to load image");
            continue;
        }
        // The old rows go only when the first new icon is at hand. If none can be had, the page
        // keeps what it showed.
        if (!std::exchange(cleared, true)) list->ClearList();
        addRow(icon, game.AppTitle, game.Id);
        // Decoding a long list's icons in one go would hold up the frame.
        co_await nextFrame();
    }
}

// `icon` is a variable of the awaiting `updateUI`, which lives on while it is suspended. On
// failure it is left untouched, so the caller has to pass it in as null.
Routine MoreAppsHandler::downloadImage(AppItem game, const Sprite*& icon) {
    const std::string file = iconFile(game);
    std::string error;
    co_await PictureCache::download(game.IconUrl, file, error);
    if (error.empty()) {
        icon = PictureCache::load(file);
    } else {
        logInfo("{}", error);
        Prefs::setInt(CrossPromoController::kRotationKey, 0);
    }
}

void MoreAppsHandler::report(const std::string& progress) const {
    if (logOn) logInfo("MoreAppsPage: {}", progress);
}

}  // namespace crumb
