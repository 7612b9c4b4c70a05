// The second network's two placements.
#include "platform/core/log.h"
#include "platform/system/settings.h"
#include "player_data/game_data.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {

void MobileAdsManager::InitVideoAds() {
    // The manager is itself the listener, so the outcome arrives in OnInitializationComplete() or
    // OnInitializationFailed().
    videoNetwork_->initialize(settings().videoAdsGameId, /*testMode=*/false, *this);
}

void MobileAdsManager::OnInitializationComplete() {
    logInfo("The video network is initialised");
    LoadVideoAd();
    LoadVideoRewardAd();
}

void MobileAdsManager::OnInitializationFailed(const std::string& error, const std::string& message) {
    // No load is started from here, so the placements do not become ready through this path.
    logInfo("The video network failed to initialise: {} - {}", error, message);
}

void MobileAdsManager::LoadVideoAd() {
    videoNetwork_->load(GameData::videoAdsVideoZoneId, *this);
}

void MobileAdsManager::LoadVideoRewardAd() {
    videoNetwork_->load(GameData::videoAdsRewardedVideoZoneId, *this);
}

void MobileAdsManager::OnVideoAdsAdLoaded(const std::string& placementId) {
    logInfo("Ad Loaded: {}", placementId);
    // The only place that marks a placement ready. It stays so until reloadVideo() clears it after
    // a showing.
    markVideo(placementId, true);
}

void MobileAdsManager::OnVideoAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                              const std::string& message) {
    logInfo("Error loading Ad Unit: {} - {} - {}", placementId, error, message);
}

void MobileAdsManager::markVideo(const std::string& placementId, bool ready) {
    // An id that matches neither placement changes nothing.
    if (placementId == GameData::videoAdsVideoZoneId) _DefaultAdReady = ready;
    if (placementId == GameData::videoAdsRewardedVideoZoneId) _RewardAdReady = ready;
}

void MobileAdsManager::ShowVideoDefaultAds(VideoAdsShowListener& listener) {
    // Checks neither the ready flag nor the date gate; isVideoDefaultAdReady() covers both. The
    // outcome goes to `listener` alone, which must then call reloadVideo(), or the placement stays
    // marked ready with its ad used up.
    videoNetwork_->show(GameData::videoAdsVideoZoneId, listener);
}

void MobileAdsManager::ShowVideoRewardAds(VideoAdsShowListener& listener) {
    videoNetwork_->show(GameData::videoAdsRewardedVideoZoneId, listener);
}

void MobileAdsManager::reloadVideo(const std::string& placementId) {
    // Marked before the load is requested, so that an answer that comes at once is not overwritten
    // with false.
    markVideo(placementId, false);
    videoNetwork_->load(placementId, *this);
}

void MobileAdsManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                             const std::string& message) {
    logInfo("Error showing Ad Unit {}: {} - {}", placementId, error, message);
    reloadVideo(placementId);
}

void MobileAdsManager::OnVideoAdsShowComplete(const std::string& placementId, VideoAdsCompletionState /*state*/) {
    // The completion state is ignored, because a skipped video is used up just like a watched one.
    // Any reward is for a listener of the caller's own to give.
    logInfo("The video network has shown {}", placementId);
    reloadVideo(placementId);
}

}  // namespace crumb
