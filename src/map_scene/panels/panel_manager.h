// The map's hub: the rules that all its popups share, what opens by itself on arrival, and the video that pays coins.
#pragma once

#include <vector>

#include "platform/ads/video_ad_network.h"
#include "platform/draw/label.h"
#include "sound/audio_player.h"

namespace crumb {

/// Every popup carries its own shield as a child, so that none can be left behind when it is hidden.
class PanelManager final : public Component, public VideoAdsShowListener {
public:
    static constexpr int kVideoCoins = 200;

    Ref<Node> panelShow;
    Ref<Node> heartPanel;
    Ref<Node> ratePanel;
    Ref<Node> panelDailyReward;
    Ref<Node> shopPanel;
    Ref<Label> topSnowNumber;  ///< Optional.
    Ref<Node> adsPanel;        ///< The offer of a video.
    Ref<Node> adsPanel1;       ///< The notice of its reward.
    /// Everything that the back key hides.
    std::vector<Ref<Node>> panel;
    std::vector<Ref<Node>> videoAdsButton;
    Ref<AudioPlayer> audioPlayer;

    void openPanelShow();
    void closePanelShow();
    void OpenHeartPanel();
    void CloseHeartPanel();
    void OpenShopPanel();
    void OpenRatePanel();
    void StartRate();
    void backLoadingScene();
    void playButtonClickEffect();

    void ShowPanelAds();
    void closePanelAds();
    void playVideo();
    void OnRewardAdClose();
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoAdsCompletionState state) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    void reopenChosenLevel();
    void payForVideo();
    Routine UpdateAdsButton();
    Routine CloseAdsPanel1();
};

}  // namespace crumb
