#include "level_screen/game_ui_manager.h"
#include "platform/core/log.h"
#include "player_data/game_data.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {

void GameUIManager::showWinAds() {
    showResultAd(VideoPurpose::WinAds);
}

void GameUIManager::showLoseAds() {
    showResultAd(VideoPurpose::LoseAds);
}

void GameUIManager::showResultAd(VideoPurpose purpose) {
    if (ads().IsInterstitialReady()) {
        ads().InterstitialClosed.subscribe(*this, [this, purpose] {
            ads().InterstitialClosed.unsubscribe(*this);
            showButtonGroup(purpose);
        });
        ads().ShowInterstitialAds();
    } else if (ads().isVideoDefaultAdReady()) {
        VideoAdsFinish = purpose;
        ads().ShowVideoDefaultAds(*this);
    } else {
        showButtonGroup(purpose);
    }
}

void GameUIManager::showButtonGroup(VideoPurpose purpose) {
    if (purpose != VideoPurpose::WinAds && purpose != VideoPurpose::LoseAds) return;
    const Node& panel = purpose == VideoPurpose::WinAds ? *GameWinPanel : *GameLosePanel;
    panel.children().at(1)->child("ButtonGroup").setActive(true);
}

void GameUIManager::OnVideoAdsShowFailure(const std::string& adUnitId, const std::string& error,
                                          const std::string& message) {
    logWarning("Error showing Ad Unit {}: {} - {}", adUnitId, error, message);
    finishVideo(adUnitId, false);
}

void GameUIManager::OnVideoAdsShowComplete(const std::string& adUnitId, VideoAdsCompletionState state) {
    finishVideo(adUnitId, state == VideoAdsCompletionState::Completed);
}

void GameUIManager::finishVideo(const std::string& adUnitId, bool watched) {
    if (adUnitId == GameData::videoAdsVideoZoneId) showButtonGroup(VideoAdsFinish);
    if (adUnitId == GameData::videoAdsRewardedVideoZoneId && watched) grantVideoContinue();
    ads().reloadVideo(adUnitId);
    VideoAdsFinish = VideoPurpose::None;
}

}  // namespace crumb
