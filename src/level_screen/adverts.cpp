/*
 * Puts an advert between the end of a level and the buttons of its result panel. `showResultAd`
 * tries an interstitial first and a video second; with neither ready, the buttons appear at once.
 * An interstitial reports back through the `InterstitialClosed` event, a video through the two
 * `OnVideoAdsShow` callbacks, which meet in `finishVideo`. `VideoAdsFinish` remembers in between
 * which panel is waiting for its buttons.
 */
#include "level_screen/game_ui_manager.h"
#include "platform/core/log.h"
#include "player_data/game_data.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {
namespace {

void showButtonsOf(const Node& resultPanel) {
    // Relies on the panel's layout: the group must sit under its second child.
    resultPanel.children().at(1)->child("ButtonGroup").setActive(true);
}

}  // namespace

void GameUIManager::showWinAds() {
    if (!showResultAd(VideoPurpose::WinAds, &GameUIManager::WinOnInterstitialClosed)) ShowWinButtonGroup();
}

void GameUIManager::showLoseAds() {
    if (!showResultAd(VideoPurpose::LoseAds, &GameUIManager::LoseOnInterstitialClosed)) ShowLoseButtonGroup();
}

// True means that an advert was started and that its callback will bring up the buttons; on false
// the caller must show them itself.
bool GameUIManager::showResultAd(VideoPurpose purpose, void (GameUIManager::*onInterstitialClosed)()) {
    if (ads().IsInterstitialReady()) {
        ads().InterstitialClosed.subscribe(*this, std::bind_front(onInterstitialClosed, this));
        ads().ShowInterstitialAds();
        return true;
    }
    if (!ads().isVideoDefaultAdReady()) return false;
    VideoAdsFinish = purpose;
    ads().ShowVideoDefaultAds(*this);
    return true;
}

void GameUIManager::WinOnInterstitialClosed() {
    // Without this, the next interstitial to close would run this handler again.
    ads().InterstitialClosed.unsubscribe(*this);
    ShowWinButtonGroup();
}

void GameUIManager::LoseOnInterstitialClosed() {
    ads().InterstitialClosed.unsubscribe(*this);
    ShowLoseButtonGroup();
}

void GameUIManager::ShowWinButtonGroup() {
    showButtonsOf(*GameWinPanel);
}

void GameUIManager::ShowLoseButtonGroup() {
    showButtonsOf(*GameLosePanel);
}

void GameUIManager::OnVideoAdsShowFailure(const std::string& adUnitId, const std::string& error,
                                          const std::string& message) {
    logWarning("Error showing Ad Unit {}: {} - {}", adUnitId, error, message);
    // A failed video still has to end here, or the result panel would be left without buttons.
    finishVideo(adUnitId, false);
}

void GameUIManager::OnVideoAdsShowComplete(const std::string& adUnitId, VideoAdsCompletionState state) {
    finishVideo(adUnitId, state == VideoAdsCompletionState::Completed);
}

// The buttons come back whether or not the video was watched to its end, but the continue is
// granted only for a completed one.
void GameUIManager::finishVideo(const std::string& adUnitId, bool watched) {
    if (adUnitId == GameData::videoAdsVideoZoneId) {
        if (VideoAdsFinish == VideoPurpose::WinAds) ShowWinButtonGroup();
        if (VideoAdsFinish == VideoPurpose::LoseAds) ShowLoseButtonGroup();
    }
    if (adUnitId == GameData::videoAdsRewardedVideoZoneId && watched) grantVideoContinue();
    ads().reloadVideo(adUnitId);
    VideoAdsFinish = VideoPurpose::None;
}

}  // namespace crumb
