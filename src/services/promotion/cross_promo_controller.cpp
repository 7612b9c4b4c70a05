/*
 * Prepares one game at a time and shows it in a window. `setUp` asks the time gate, then takes the
 * stored list or requests one; `updateUI` picks the game whose turn it is and starts the routine
 * that finds its picture. `AdLoaded` joins this to the showing: until it is set, `ShowPromoWindow`
 * does nothing. A showing moves the saved turn on, but the game in hand stays until `updateUI`
 * runs again.
 */
#include "services/promotion/cross_promo_controller.h"

#include <algorithm>
#include <charconv>

#include "platform/core/log.h"
#include "platform/http/http.h"
#include "platform/storage/prefs.h"
#include "platform/system/data_folder.h"
#include "platform/system/wall_clock.h"
#include "services/promotion/picture_cache.h"

namespace crumb {
namespace {

// While this is 0 the time gate stands open; the first showing sets it to 1.
constexpr const char* kEverShownKey = "FirstShowCross";
constexpr const char* kLastShownKey = "AdsLastShowed";
constexpr const char* kDownloadDayKey = "UpdateAdsFullDay";
constexpr std::int64_t kSecondsPerHour = 3600;
// The default gate of 4 hours is 14,400 seconds, or 144,000,000,000 ticks.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

/// 0 when damaged.
std::int64_t lastShownTicks() {
    const std::string text = Prefs::getString(kLastShownKey);
    std::int64_t ticks = 0;
    // Parsing must reach the end of the text, so "123abc" gives 0. A number too large for 64 bits
    // is read to its end but leaves `ticks` at 0, as an empty text does.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    return end == text.data() + text.size() ? std::max<std::int64_t>(ticks, 0) : 0;
}

/// Year first, so that dates compare as texts.
std::string dateText(const LocalTime& time) {
    return fmt::format("{:04}-{:02}-{:02}", time.year, time.month, time.day);
}

bool isDateText(const std::string& text) {
    // Starting from noon, a clock shift of an hour either way stays within the same day.
    LocalTime noon{.hour = 12};
    // The date must come back unchanged from the trip through seconds. That also refuses
    // "2024-3-5", which would be written back as "2024-03-05", and a date with more text after it.
    return std::sscanf(text.c_str(), "%4d-%2d-%2d", &noon.year, &noon.month, &noon.day) == 3 &&
           text == dateText(LocalTime::fromUnixSeconds(noon.toUnixSeconds()));
}

/// A missing or damaged date becomes today's: left as it is, it would read as today for ever.
bool listIsFromAnEarlierDay() {
    const std::string today = dateText(WallClock::local());
    if (!isDateText(Prefs::getString(kDownloadDayKey))) Prefs::setString(kDownloadDayKey, today);
    // Read again, because a damaged date has just been replaced by today's, which gives false. The
    // padding with zeros puts "2024-09-30" before "2024-10-01". A date ahead of today gives false
    // too.
    return Prefs::getString(kDownloadDayKey) < today;
}

}  // namespace

void CrossPromoController::setUp() {
    AdLoaded = false;
    // This comes before the list is read, so behind a closed gate there is no list, and a later
    // `UpdatePromoSprite` finds nothing to prepare.
    if (!CanShowAds()) return CrossDebug("----------------No show time---------------");
    _currentDesc = CrossPromoDescriptor::cached(kDescriptorFile);
    if (!_currentDesc) return checkForUpdates();
    CrossDebug("----already have adsFull.json---");
    updateUI(false);
}

bool CrossPromoController::CanShowAds() const {
    if (Prefs::getInt(kEverShownKey) == 0) return true;
    // A clock that was set back would give a negative time, which counts as none. With the default
    // gate, 14,399 seconds are too few and 14,400 are enough.
    const auto elapsed = std::max<std::int64_t>(0, (WallClock::localTicks() - lastShownTicks()) / kTicksPerSecond);
    CrossDebug(fmt::format("tickeScend = {}", elapsed));
    return elapsed >= hours * kSecondsPerHour;
}

void CrossPromoController::checkForUpdates() {
    if (DescriptorUrl.empty()) return showPromoButton(AdLoaded);
    CrossDebug("----checkForUpdates----");
    // Set before the request goes out, so that a `CheckAndLoadImage` that runs meanwhile or
    // afterwards does not start a second one.
    _updatesChecked = true;
    start(DownloadJsonDescriptor());
}

Routine CrossPromoController::DownloadJsonDescriptor() {
    CrossDebug("----------------DownloadJsonDescriptor---------");
    const HttpRequest request{.url = DescriptorUrl};
    HttpResponse answer;
    co_await fetch(request, answer);
    if (answer.ok()) {
        HandleResponse(answer.body);
    } else {
        logInfo("{}", answer.error);
    }
    // Reached after a failed request or a refused list as well, so a game prepared from the stored
    // list still gets its button. After a new list `AdLoaded` may still be false here;
    // `CheckAndLoadImage` then shows the button later.
    showPromoButton(AdLoaded);
}

void CrossPromoController::HandleResponse(const std::string& text) {
    std::string reason;
    auto downloaded = CrossPromoDescriptor::parse(text, reason);
    if (!downloaded) return logError("CrossPromo: the downloaded list cannot be used: {}", reason);
    const bool replacing = _currentDesc.has_value();
    // With version 7 stored, a downloaded 7 or 6 changes nothing, and the saved day stays as it
    // was.
    if (replacing && downloaded->Version <= _currentDesc->Version) {
        return CrossDebug("CrossPromo: Downloaded version is not new.");
    }
    CrossDebug(replacing ? "新下载的json以更新" : "CrossPromo: First time file load");
    if (replacing) {
        // Has to run while `_currentDesc` is still the old list, whose names tell which pictures
        // to drop. A game that is in both lists loses its picture too and gets it afresh.
        for (const AppItem& game : _currentDesc->Items) PictureCache::remove(PictureCache::fileFor(game.IconUrl));
        AdLoaded = false;
        startImageTag = 0;
    }
    DataFolder::write(kDescriptorFile, text);
    Prefs::setString(kDownloadDayKey, dateText(WallClock::local()));
    _currentDesc = std::move(downloaded);
    updateUI(replacing);
}

// `AdLoaded` is cleared first, so the window cannot open on the previous game while the next
// picture is on its way.
void CrossPromoController::UpdatePromoSprite() {
    AdLoaded = false;
    showPromoButton(false);
    updateUI(false);
}

void CrossPromoController::updateUI(bool force) {
    ++startImageTag;
    CrossDebug("**************updateUI*****************");
    if (!_currentDesc) return logWarning("CrossPromo: desciptor is NULL");
    const int turn = Prefs::getInt(kRotationKey);
    // A saved turn can lie past the end of a newer, shorter list; it then falls back to the first
    // game, which a parsed list is sure to have.
    const AppItem& game = _currentDesc->Items[turn >= 0 && turn < _currentDesc->AppsCount() ? turn : 0];
    _curPromoSpriteUrl = game.IconUrl;
    _curPromoPkg = game.Id;
    promoTitle_ = game.AppTitle;
    // The routine of the previous game would otherwise go on and set `AdLoaded` for a picture that
    // is no longer the current one. The download of the list is a routine of its own, so it is not
    // cut off when it is the caller.
    preparing_.stop();
    // Counting from 0, a list of 3 games is prepared three times and the fourth call ends here,
    // with the button left as it was. A new list starts the count again.
    if (startImageTag > _currentDesc->AppsCount()) return CrossDebug("全部安装");
    preparing_ = start(CheckAndLoadImage(force));
}

Routine CrossPromoController::CheckAndLoadImage(bool forceReplace) {
    if (PictureCache::load(PictureCache::fileFor(_curPromoSpriteUrl))) {
        CrossDebug(" ======= " + _curPromoSpriteUrl + "       Exists");
        AdLoaded = true;
    } else {
        CrossDebug("downloadImage = " + _curPromoSpriteUrl);
        co_await downloadImage(_curPromoSpriteUrl);
    }
    // The list is asked for only after the present game's picture has been tried. The button is
    // then left to `checkForUpdates`, whose paths end in `showPromoButton` too. A forced call
    // follows a list that has just arrived, so it asks for no other.
    if (!forceReplace && !_updatesChecked && listIsFromAnEarlierDay()) {
        checkForUpdates();
    } else {
        _updatesChecked = true;
        showPromoButton(AdLoaded);
    }
}

// The name is a copy, because `updateUI` can change `_curPromoSpriteUrl` while the download waits.
Routine CrossPromoController::downloadImage(std::string name) {
    CrossDebug("    start         downloadImage   ");
    std::string error;
    const std::string file = PictureCache::fileFor(name);
    co_await PictureCache::download(name, file, error);
    AdLoaded = error.empty();
    CrossDebug(AdLoaded ? "             downloadImage    success " : error);
    CrossDebug("图片下载结束");
    if (AdLoaded) {
        CrossDebug("图片下载成功");
    } else {
        logWarning("CrossPromo: Failded to load image");
    }
}

void CrossPromoController::ShowPromoWindow(int /*hour*/) {
    if (!AdLoaded) return CrossDebug(" 图片没有下载完成 ");
    const Sprite* picture = PictureCache::load(PictureCache::fileFor(_curPromoSpriteUrl));
    // Nothing has been saved yet, so a picture that can no longer be read uses up neither the
    // waiting time nor the turn.
    if (!picture) return;
    Prefs::setInt(kEverShownKey, 1);
    Prefs::setString(kLastShownKey, std::to_string(WallClock::localTicks()));
    PromoWindow->setActive(true);
    // The package is copied into the action, so a tap opens the game on display even if `updateUI`
    // has since picked another.
    PlayBtn->onTap.call = OkBtn->onTap.call = [package = _curPromoPkg] { openStorePage(package); };
    CrossDebug("_curPromoSpriteUrl = " + _curPromoSpriteUrl);
    PromoImage->sprite = picture;
    // The smaller ratio keeps the whole picture inside: a 600 by 300 picture in a 300 by 200 box
    // has ratios 0.5 and 0.67, and becomes 300 by 150.
    PromoImage->size = picture->size * std::min(pictureBox.x / picture->size.x, pictureBox.y / picture->size.y);
    gameTitle->text = promoTitle_;
    advanceRotation();
}

// With 3 games the turn runs 0, 1, 2, 0. `_currentDesc` is used without a test, so call this only
// when there is a list.
void CrossPromoController::advanceRotation() const {
    const int turn = std::max(0, Prefs::getInt(kRotationKey));
    Prefs::setInt(kRotationKey, turn < _currentDesc->AppsCount() - 1 ? turn + 1 : 0);
}

// The button may come before or after the picture is ready, so it takes on the state remembered
// from the last `showPromoButton`.
void CrossPromoController::setPromoButton(Node& button) {
    PromoButton = button;
    showPromoButton(promoButtonShown_);
}

void CrossPromoController::showPromoButton(bool shown) {
    promoButtonShown_ = shown;
    if (PromoButton) PromoButton->setActive(shown);
}

void CrossPromoController::CrossDebug(const std::string& message) const {
    if (LogOn) logInfo("{}", message);
    if (debugText) debugText->text = message;
}

}  // namespace crumb
