// These also run under ThreadSanitizer, so they use no more of the game than a frame's steps.
#include <gmock/gmock.h>

#include <thread>

#include "platform/ads/ad_stage.h"
#include "platform/core/answers.h"
#include "platform/system/settings.h"
#include "platform/system/wall_clock.h"
#include "services/ads/mobile_ads_manager.h"
#include "support/logged.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Act = AdStage::Act;

// Notes each outcome as the placement and a word, and asks for the same video again from within
// the callback. The tests rely on that reload to have the next video ready.
class Viewer final : public VideoAdsShowListener {
public:
    std::vector<std::string> heard;

    void OnVideoAdsShowFailure(const std::string& placementId, const std::string&, const std::string&) override {
        heard.push_back(placementId + " failed");
        ads().reloadVideo(placementId);
    }
    void OnVideoAdsShowComplete(const std::string& placementId, VideoAdsCompletionState state) override {
        heard.push_back(placementId + (state == VideoAdsCompletionState::Completed ? " completed" : " skipped"));
        ads().reloadVideo(placementId);
    }
};

// Runs the ads without a scene, on a clock set relative to the moment the gate opens. Loading
// happens on another thread, and its answers take effect when a frame delivers them. A test
// therefore calls start, acts, and then uses settle before it looks at anything that depends on
// loading.
class Ads : public testing::Test {
protected:
    // One second before this moment no ad gets ready; from this moment on they load.
    static constexpr LocalTime kGateOpens{.year = 2021, .month = 7, .day = 4, .hour = 19};

    void SetUp() override {
        // The ads, the settings and the stage are shared by the whole process, so each test clears
        // them before and after. The settings and the clock are set after the reset so that they
        // hold for the run that follows.
        resetProcessState();
        settings().ads = "local";
        setClock(0);
    }
    void TearDown() override { resetProcessState(); }

    static void setClock(int secondsAfterGate) {
        WallClock::set(static_cast<double>(kGateOpens.toUnixSeconds() + secondsAfterGate));
    }

    /// Does not wait for the network's thread, as a real frame would not.
    static void frame(float seconds = 0.02F) {
        // Answers are delivered before the stage moves on, so an ad that has just loaded is known
        // within the same frame.
        world().beginFrame(seconds);
        deliverAnswers();
        adStage().advance(seconds);
        world().update();
    }

    static void settle() {
        // An answer can lead to another request, such as the next ad after one has closed. Waiting
        // once would cover only the requests open at that time, so four rounds follow such a chain
        // to its end.
        for (int i = 0; i < 4; ++i) {
            awaitAnswers();
            frame();
        }
    }

    void start() {
        // Subscribes before the first frames run, so that no closing goes unnoticed.
        ads().InterstitialClosed.subscribe(listener, [this] { noteClosed("interstitial"); });
        ads().RewardAdClosed.subscribe(listener, [this] { noteClosed("rewarded"); });
        settle();
    }

    void noteClosed(const char* kind) {
        // Closings have to arrive on the thread that plays the frames; otherwise the list below
        // would be written without a lock from two threads.
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        closed.emplace_back(kind);
    }

    static std::array<bool, 4> ready() {
        // The tests compare by position: interstitial, rewarded, default video, rewarded video.
        return {ads().IsInterstitialReady(), ads().IsRewardedAdReady(), ads().isVideoDefaultAdReady(),
                ads().isVideoRewardedAdReady()};
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    Tracked listener;
    std::vector<std::string> closed;
    Logged logged;
};

TEST_F(Ads, NothingIsEverReadyWhenOffOrFailing) {
    for (const bool failing : {false, true}) {
        // Starts the second pass from a clean state, as the first has already set up the ads.
        SetUp();
        settings().ads = failing ? "local" : "off";
        settings().adsFail = failing;
        start();
        ads().ShowBannerAds();
        ads().ShowInterstitialAds();
        ads().ShowRewardedAd();
        settle();
        EXPECT_THAT(ready(), testing::Each(false));
        EXPECT_FALSE(adStage().banner);
        EXPECT_EQ(adStage().act(), Act::Nothing);
    }
}

TEST_F(Ads, WhenTheGateOpensInMidRunOnlyVideosAndTheBannerFollow) {
    // The ads start one second too early. Once the gate opens, the videos and the banner load, but
    // the interstitial and the rewarded ad stay unready in this run.
    setClock(-1);
    start();
    EXPECT_THAT(ready(), testing::Each(false));

    setClock(0);
    ads().ShowBannerAds();
    settle();
    EXPECT_THAT(ready(), ElementsAre(false, false, true, true));
    EXPECT_TRUE(adStage().banner);
}

TEST_F(Ads, TheLastCallWhileTheBannerLoadsCounts) {
    ads().ShowBannerAds();
    ads().HideBannerAds();
    start();
    EXPECT_FALSE(adStage().banner);
    // The banner is loaded by now, so it shows at once without settling.
    ads().ShowBannerAds();
    EXPECT_TRUE(adStage().banner);
}

TEST_F(Ads, EveryInterstitialClosesOnceAndIsFollowedByTheNext) {
    constexpr std::size_t kShowings = 200;
    start();
    for (std::size_t shown = 0; shown < kShowings; ++shown) {
        while (!ads().IsInterstitialReady()) frame();
        ads().ShowInterstitialAds();
        ASSERT_EQ(adStage().act(), Act::Card);
        adStage().dismiss();
        // Dismissing does not report the closing by itself; a later frame does. Right after the
        // first dismissal the count is still 0, after the second it is 1.
        ASSERT_EQ(closed.size(), shown);
    }
    // Brings in the closing of the last showing, which the loop has not yet seen.
    settle();
    EXPECT_EQ(closed, std::vector<std::string>(kShowings, "interstitial"));
}

TEST_F(Ads, ARewardedAdClosesWhetherOrNotItWasWatched) {
    start();
    ads().ShowRewardedAd();
    // A single frame as long as the video plays it to its end.
    frame(AdStage::kVideoSeconds);
    settle();
    EXPECT_TRUE(ads().IsRewardFinished);

    ads().ShowRewardedAd();
    adStage().dismiss();
    settle();
    // The earlier reward must not linger: skipping this ad sets the flag back.
    EXPECT_FALSE(ads().IsRewardFinished);
    EXPECT_THAT(closed, ElementsAre("rewarded", "rewarded"));
}

TEST_F(Ads, ARewardedAdStandsInForAnInterstitialThatFailedToLoad) {
    start();
    // Both ads are loaded by now, so only later loads fail. The first pass shows the interstitial,
    // whose successor then fails to load, and the second pass falls back on the rewarded ad.
    settings().adsFail = true;
    for (int i = 0; i < 2; ++i) {
        ads().ShowInterstitialAds();
        adStage().dismiss();
        settle();
    }
    EXPECT_THAT(closed, ElementsAre("interstitial", "rewarded"));
}

TEST_F(Ads, AnOpenRequestIsRepeatedOnlyAfterMinutesOfGameTime) {
    start();
    const auto logOfRequestsAfter = [](float seconds) {
        frame(seconds);
        const Logged lines;
        ads().RequestInterstitial();
        ads().RequestRewardedAd();
        return lines.text();
    };
    // With the scale at 0 the 1000 seconds count for nothing. After that game time reaches about
    // 299, 301 and 601 seconds: the interstitial is requested again at 301, the rewarded ad not
    // until 601.
    gameTime().scale = 0;
    EXPECT_EQ(logOfRequestsAfter(1000), "Interstitial Is Loading\nRewardedAd Is Loading\n");
    gameTime().scale = 1;
    EXPECT_EQ(logOfRequestsAfter(299), "Interstitial Is Loading\nRewardedAd Is Loading\n");
    EXPECT_EQ(logOfRequestsAfter(2), "RequestInterstitial\nRewardedAd Is Loading\n");
    EXPECT_THAT(logOfRequestsAfter(300), HasSubstr("RequestRewardedAd"));
}

TEST_F(Ads, VideosAreWatchedSkippedOrFail) {
    start();
    Viewer viewer;
    ads().ShowVideoRewardAds(viewer);
    frame(AdStage::kVideoSeconds);
    settle();
    ads().ShowVideoDefaultAds(viewer);
    adStage().dismiss();
    settle();
    EXPECT_THAT(ready(), testing::Each(true));

    // The rewarded video is already loaded, yet showing it fails, and so does the reload that the
    // viewer asks for. That is why it is no longer ready.
    settings().adsFail = true;
    ads().ShowVideoRewardAds(viewer);
    settle();
    EXPECT_FALSE(ads().isVideoRewardedAdReady());
    EXPECT_THAT(viewer.heard,
                ElementsAre("rewardedVideoZone completed", "defaultZone skipped", "rewardedVideoZone failed"));
}

TEST_F(Ads, ListenersAndTheGameMayEndInTheMiddleOfAnAd) {
    start();
    auto viewer = std::make_unique<Viewer>();
    ads().ShowVideoRewardAds(*viewer);
    // The viewer goes while its video is on stage, so the dismissal has nobody left to tell.
    viewer.reset();
    adStage().dismiss();
    settle();

    ads().ShowInterstitialAds();
    adStage().dismiss();
    // Comes between the dismissal and the frame that would report it, so no closing may be heard.
    resetProcessState();
    settle();
    EXPECT_THAT(closed, testing::IsEmpty());
}

}  // namespace
}  // namespace crumb
