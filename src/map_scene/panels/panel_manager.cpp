/*
 * Opens and closes the map's popups and keeps GameData::isPanelOpen in step with them, since the
 * back key reads that one flag to choose between hiding popups and leaving the map. On arrival it
 * may open the daily reward and return the player to the chosen level. A rewarded video comes from
 * either of two ad sources, and both end in payForVideo().
 */
#include "map_scene/panels/panel_manager.h"

#include "map_scene/menu_habits.h"
#include "map_scene/panels/daily_streak.h"
#include "map_scene/panels/panel_play.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/system/host.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {
namespace {

// The flag is shared by all popups and does not count them: closing one clears it even if another
// is still showing.
void setOpen(Node& popup, bool open) {
    GameData::isPanelOpen = open;
    popup.setActive(open);
}

}  // namespace

void PanelManager::onCreate() {
    // The flag outlives the scene. Left set by the last one, it would make the first back press
    // hide popups that are not there instead of leaving.
    GameData::isPanelOpen = false;
}

void PanelManager::onStart() {
    if (!videoAdsButton.empty()) start(UpdateAdsButton());
    // When no gift waits, this hides the popup and clears the flag. The check may also restart a
    // finished or broken streak, so it has to come before the popup is shown.
    if (GameData::rewardPanel) setOpen(*panelDailyReward, checkDailyStreak());
    if (topSnowNumber) topSnowNumber->setNumber(Prefs::getInt(kStarTotalKey));
    if (Commondata::isGotoPlayPanel) reopenChosenLevel();
}

void PanelManager::reopenChosenLevel() {
    const int level = playerData().getLevelNumber();
    // A level outside 1 to the game's total has nothing to play, so neither popup opens.
    if (level < 1 || level > Commondata::GameTotalLevelNumber) return;
    if (Commondata::HeartNumber > 0) {
        after(1, showPlayPopup);
    } else {
        OpenHeartPanel();
    }
}

void PanelManager::onUpdate() {
    if (!input().backPressed()) return;
    if (!GameData::isPanelOpen) {
        backLoadingScene();
        return;
    }
    // Hiding a popup that is already hidden does no harm, so the list need not say which one was
    // open. An open popup missing from it would stay on screen with the flag cleared.
    for (const auto& popup : panel) setOpen(*popup, false);
}

void PanelManager::onApplicationPause(bool paused) {
    restWhilePaused(paused);
}

void PanelManager::openPanelShow() {
    playButtonClickEffect();
    setOpen(*panelShow, true);
}

void PanelManager::closePanelShow() {
    playButtonClickEffect();
    setOpen(*panelShow, false);
}

void PanelManager::OpenHeartPanel() {
    // With full lives there is nothing to offer, and the flag keeps its value.
    if (Commondata::HeartNumber < kMaxLives) setOpen(*heartPanel, true);
}

void PanelManager::CloseHeartPanel() {
    setOpen(*heartPanel, false);
}

void PanelManager::OpenShopPanel() {
    setOpen(*shopPanel, true);
}

void PanelManager::OpenRatePanel() {
    // The same button opens and closes this popup, so its present state decides both the sound and
    // the new state.
    const bool opening = !ratePanel->activeSelf();
    (opening ? audioPlayer->panel_up : audioPlayer->button_click).play();
    setOpen(*ratePanel, opening);
}

void PanelManager::StartRate() {
    Host::openUrl(storePageUrl());
    playerData().SetisRated();
}

void PanelManager::backLoadingScene() {
    GameData::isPanelOpen = false;
    world().loadScene("LoadScene");
}

void PanelManager::playButtonClickEffect() {
    audioPlayer->button_click.play();
}

// Never ends by itself; it asks once a second whether a video is ready, so a button may lag the ad
// by up to a second.
Routine PanelManager::UpdateAdsButton() {
    for (;;) {
        co_await seconds(1);
        for (const auto& button : videoAdsButton) button->setActive(ads().isVideoRewardedAdReady());
    }
}

void PanelManager::ShowPanelAds() {
    setOpen(*adsPanel, true);
}

void PanelManager::closePanelAds() {
    setOpen(*adsPanel, false);
}

void PanelManager::playVideo() {
    logInfo("--------playVideo---------");
    if (ads().isVideoRewardedAdReady()) {
        ads().ShowVideoRewardAds(*this);
    } else if (ads().IsRewardedAdReady()) {
        // Drops a subscription left by an earlier tap, so that one closed ad does not pay twice.
        ads().RewardAdClosed.unsubscribe(*this);
        ads().RewardAdClosed.subscribe(*this, [this] { OnRewardAdClose(); });
        ads().ShowRewardedAd();
    }
}

void PanelManager::OnRewardAdClose() {
    // The event belongs to the ad service, and a later ad closing there must not pay again through
    // this subscription.
    ads().RewardAdClosed.unsubscribe(*this);
    payForVideo();
}

void PanelManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                         const std::string& message) {
    ads().OnVideoAdsShowFailure(placementId, error, message);
}

void PanelManager::OnVideoAdsShowComplete(const std::string& placementId, VideoAdsCompletionState state) {
    if (state == VideoAdsCompletionState::Completed) payForVideo();
    // Reloaded whether or not the video was watched to its end; only a completed one pays.
    ads().reloadVideo(placementId);
}

void PanelManager::payForVideo() {
    // Hidden without touching the flag, which the next line sets for the notice anyway.
    adsPanel->setActive(false);
    setOpen(*adsPanel1, true);
    playerData().addConin_Count(kVideoCoins);
    start(CloseAdsPanel1());
}

Routine PanelManager::CloseAdsPanel1() {
    co_await seconds(2);
    // After the back key, the flag may be another popup's by now.
    if (adsPanel1->activeSelf()) setOpen(*adsPanel1, false);
}

}  // namespace crumb
