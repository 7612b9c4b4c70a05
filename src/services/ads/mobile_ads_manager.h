// The game's one door to the two advertising networks. Callers never see the first network's thread: each of its
// callbacks is handed to the main thread before it does anything.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad_networks.h"
#include "platform/core/event.h"
#include "platform/scene/lasting_service.h"

namespace crumb {

class MobileAdsManager final : public LastingService<MobileAdsManager>,
                               public VideoAdsShowListener,
                               private VideoAdsLoadListener {
public:
    static constexpr const char* kTypeName = "MobileAdsManager";
    static inline Ref<MobileAdsManager>& main = Instance;

    // The date gate: no ad is ready until so many days after `today`, which is in local time.
    std::string today = "6/29/2021 7:00:00 PM";
    int adsDelayTime = 5;
    int videoAdsDelatTime = 5;
    bool IsCanRequestAds() const { return gateIsOpen(adsDelayTime); }
    bool IsCanRequestVideoAds() const { return gateIsOpen(videoAdsDelatTime); }

    // The first network. Each event is raised once, in a frame after the ad has closed, watched to its end or not.
    Event<> InterstitialClosed;
    Event<> RewardAdClosed;
    /// The reward was earned during the latest showing.
    bool IsRewardFinished = false;

    void ShowBannerAds();
    void HideBannerAds();
    bool IsInterstitialReady() const { return isReady(interstitial); }
    /// A rewarded ad stands in for a missing interstitial, and then raises `RewardAdClosed`.
    void ShowInterstitialAds();
    bool IsRewardedAdReady() const { return isReady(rewardedAd); }
    void ShowRewardedAd();

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedAd();

    // The second network.
    bool _DefaultAdReady = false;
    bool _RewardAdReady = false;

    bool isVideoDefaultAdReady() const { return _DefaultAdReady && IsCanRequestVideoAds(); }
    bool isVideoRewardedAdReady() const { return _RewardAdReady && IsCanRequestVideoAds(); }
    void ShowVideoDefaultAds(VideoAdsShowListener& listener);
    void ShowVideoRewardAds(VideoAdsShowListener& listener);
    void LoadVideoAd();
    void LoadVideoRewardAd();
    /// The duty of every listener once a showing has ended or failed: marks the placement not ready and loads it again.
    void reloadVideo(const std::string& placementId);

    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoAdsCompletionState state) override;

protected:
    void setUp() override;
    void onStart() override;
    void onUpdate() override;

private:
    struct FullScreenAd {
        const char* name;
        /// Game seconds after which a request that is still open may be made again.
        double patience;
        std::unique_ptr<Ad> ad{};
        bool loading = false;  ///< From the request until the ad closes.
        double requestedAt = 0;
        bool closed = false;  ///< Its event is due.
    };

    bool gateIsOpen(int delayDays) const;
    bool isReady(const FullScreenAd& slot) const;
    bool beginRequest(FullScreenAd& slot) const;
    /// A callback for the first network's thread.
    std::function<void()> onMainThread(std::function<void()> handle);
    void HandleInitCompleteAction();
    void HandleAdLoaded();
    void HandleInterstitialFailedToLoad() { interstitial.loading = false; }
    void HandleInterstitialClosed();
    void HandleUserEarnedReward(const AdReward& reward);
    void HandleRewardedAdClosed();

    void InitVideoAds();
    void markVideo(const std::string& placementId, bool ready);
    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnVideoAdsAdLoaded(const std::string& placementId) override;
    void OnVideoAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                const std::string& message) override;

    std::unique_ptr<DisplayAdNetwork> displayNetwork_;
    std::unique_ptr<VideoAdNetwork> videoNetwork_;
    // The first network's ad units.
    std::string BannerId;
    std::string InterstitalId;
    std::string RewardAdId;
    std::unique_ptr<Ad> bannerView;
    bool showBannerDown = false;
    FullScreenAd interstitial{"Interstitial", 300};
    FullScreenAd rewardedAd{"RewardedAd", 600};
};

inline MobileAdsManager& ads() {
    return MobileAdsManager::provide();
}

}  // namespace crumb
