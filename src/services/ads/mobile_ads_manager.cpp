// Start-up, the date gate and the first network.
#include "services/ads/mobile_ads_manager.h"

#include <sstream>

#include "platform/core/answers.h"
#include "platform/core/log.h"
#include "platform/system/settings.h"
#include "platform/system/wall_clock.h"

// The analyser loses track of a std::function inside an aggregate, and takes it for leaked.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
namespace crumb {
namespace {

/// Reads "6/29/2021 7:00:00 PM", whatever the player's language.
std::optional<LocalTime> parseInstant(const std::string& text) {
    // For the default text this gives day 29, month 6 and hour 19. The separators are read but not
    // compared with anything.
    LocalTime time;
    char mark = 0;
    std::string half;
    std::istringstream in{text};
    in >> time.month >> mark >> time.day >> mark >> time.year >> time.hour >> mark >> time.minute >> mark >>
        time.second >> half;
    // Also catches a text that breaks off or has a letter where a number belongs: once one read
    // fails the later ones do nothing, so `half` stays empty.
    if (half != "AM" && half != "PM") return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12
    // and 7 PM gives 19.
    time.hour = time.hour % 12 + (half == "PM" ? 12 : 0);
    return time;
}

// Keeps only the pointer, so the text has to outlive the callback. String literals do.
std::function<void()> logging(const char* callback) {
    return [callback] { logInfo("{} event received", callback); };
}

}  // namespace

void MobileAdsManager::setUp() {
    BannerId = settings().bannerAdId;
    InterstitalId = settings().interstitialAdId;
    RewardAdId = settings().rewardAdId;
    displayNetwork_ = makeDisplayAdNetwork();
    videoNetwork_ = makeVideoAdNetwork();
}

void MobileAdsManager::onStart() {
    // Set ahead of initialisation, whose callback makes the first three requests.
    displayNetwork_->setChildDirected(true);
    displayNetwork_->initialize(onMainThread([this] { HandleInitCompleteAction(); }));
    InitVideoAds();
}

void MobileAdsManager::onUpdate() {
    // The flag is cleared before the event is raised, so a listener that shows another ad does not
    // have its closing lost, and one closing is not reported again in the next frame.
    if (std::exchange(interstitial.closed, false)) InterstitialClosed.raise();
    if (std::exchange(rewardedAd.closed, false)) RewardAdClosed.raise();
}

std::function<void()> MobileAdsManager::onMainThread(std::function<void()> handle) {
    // The network's thread runs only this outer function, which posts `handle` and returns. Both
    // captures are held by value because the call comes long after the request has returned.
    return [self = Ref<Tracked>{*this}, handle = std::move(handle)] { postAnswer(self, handle); };
}

void MobileAdsManager::HandleInitCompleteAction() {
    RequestBanner();
    RequestInterstitial();
    RequestRewardedAd();
}

bool MobileAdsManager::gateIsOpen(int delayDays) const {
    // Read again at every call, so a change to `today` or to the delay counts at once. A text that
    // cannot be read keeps the gate shut.
    std::optional<LocalTime> opening = parseInstant(today);
    if (!opening) return false;
    // With the defaults the day becomes 29 + 5 = 34, which is left to toUnixSeconds() to carry
    // into the next month.
    opening->day += delayDays;
    return WallClock::unixSeconds() >= opening->toUnixSeconds();
}

void MobileAdsManager::ShowBannerAds() {
    // Remembered even when there is no banner yet: HandleAdLoaded() goes by it once the load is
    // done.
    showBannerDown = true;
    if (bannerView) {
        bannerView->show();
    } else {
        RequestBanner();
    }
}

void MobileAdsManager::HideBannerAds() {
    showBannerDown = false;
    if (bannerView) bannerView->hide();
}

void MobileAdsManager::RequestBanner() {
    if (!IsCanRequestAds()) return;
    // The old banner is destroyed before its successor is asked for, so there are never two of
    // them.
    bannerView.reset();
    bannerView =
        displayNetwork_->load(AdFormat::Banner, BannerId, {.loaded = onMainThread([this] { HandleAdLoaded(); })});
}

void MobileAdsManager::HandleAdLoaded() {
    // A banner may finish loading before anyone wants it, as the one requested at start-up does,
    // or after it was hidden again. The latest wish decides.
    if (showBannerDown) {
        bannerView->show();
    } else {
        bannerView->hide();
    }
    logInfo("HandleAdLoaded event received");
}

bool MobileAdsManager::isReady(const FullScreenAd& slot) const {
    // The date gate is part of being ready, so a loaded ad still counts as not ready while the
    // gate is shut.
    return slot.ad && slot.ad->isLoaded() && IsCanRequestAds();
}

bool MobileAdsManager::beginRequest(FullScreenAd& slot) const {
    if (!IsCanRequestAds()) return false;
    // An interstitial requested at second 100 blocks further requests until second 400, unless it
    // closes or fails to load first. `loading` stays set after the ad has loaded, so this also
    // keeps an unseen ad from being replaced too early.
    if (slot.loading && gameTime().now - slot.requestedAt < slot.patience) {
        logInfo("{} Is Loading", slot.name);
        return false;
    }
    logInfo("Request{}", slot.name);
    slot.loading = true;
    slot.requestedAt = gameTime().now;
    // Drops the previous ad, so the slot is not ready again until the new one has loaded. The
    // caller must fill the slot when this returns true.
    slot.ad.reset();
    return true;
}

void MobileAdsManager::RequestInterstitial() {
    if (!beginRequest(interstitial)) return;
    AdCallbacks callbacks{
        .loaded = onMainThread(logging("HandleInterstitialLoaded")),
        .failedToLoad = onMainThread([this] { HandleInterstitialFailedToLoad(); }),
        .closed = onMainThread([this] { HandleInterstitialClosed(); }),
    };
    interstitial.ad = displayNetwork_->load(AdFormat::Interstitial, InterstitalId, std::move(callbacks));
}

void MobileAdsManager::ShowInterstitialAds() {
    if (IsInterstitialReady()) {
        interstitial.ad->show();
    } else if (IsRewardedAdReady()) {
        ShowRewardedAd();
    }
}

void MobileAdsManager::HandleInterstitialClosed() {
    logInfo("HandleInterstitialClosed event received");
    // Has to come before the new request, which beginRequest() would otherwise refuse as still
    // open.
    interstitial.loading = false;
    RequestInterstitial();
    // Only marks the event as due; onUpdate() raises it. By then the next ad has already been
    // requested.
    interstitial.closed = true;
}

void MobileAdsManager::RequestRewardedAd() {
    if (!beginRequest(rewardedAd)) return;
    AdCallbacks callbacks{
        .loaded = onMainThread(logging("HandleRewardedAdLoaded")),
        .opening = onMainThread(logging("HandleRewardedAdOpening")),
        .earnedReward =
            [self = Ref<Tracked>{*this}, this](const AdReward& reward) {
                // Does by hand what onMainThread() does, since that takes only functions without
                // arguments. The reward is copied because the reference need not last until the
                // main thread runs this.
                postAnswer(self, [this, reward] { HandleUserEarnedReward(reward); });
            },
        .closed = onMainThread([this] { HandleRewardedAdClosed(); }),
    };
    rewardedAd.ad = displayNetwork_->load(AdFormat::Rewarded, RewardAdId, std::move(callbacks));
}

void MobileAdsManager::ShowRewardedAd() {
    if (!rewardedAd.ad || !rewardedAd.ad->isLoaded()) return logInfo("Rewarded ad is not ready yet");
    // Cleared before each showing, so a reward earned earlier is not counted for an ad that the
    // player breaks off.
    IsRewardFinished = false;
    rewardedAd.ad->show();
}

void MobileAdsManager::HandleUserEarnedReward(const AdReward& reward) {
    logInfo("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
    IsRewardFinished = true;
}

void MobileAdsManager::HandleRewardedAdClosed() {
    logInfo("HandleRewardedAdClosed event received");
    // As with the interstitial, the slot is released first and the event is left to onUpdate().
    // `IsRewardFinished` is left alone here, so listeners to `RewardAdClosed` can still read it.
    rewardedAd.loading = false;
    RequestRewardedAd();
    rewardedAd.closed = true;
}

}  // namespace crumb
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
