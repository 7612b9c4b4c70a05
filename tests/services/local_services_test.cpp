/*
 * Checks what the game does without a server: scheduling notifications, building the desktop
 * notice command, sharing text, showing local ads and coping with services that are mere stubs.
 * Most tests start a PlayedGame, call a service, let time pass and look at the outcome. Waiting
 * plays frames, whereas WallClock::advance jumps ahead without playing any, which is how days pass
 * or the game counts as closed.
 */
#include "platform/ads/ad_stage.h"
#include "platform/notifications/desktop_notice.h"
#include "platform/share/share.h"
#include "platform/system/data_folder.h"
#include "platform/system/host.h"
#include "player_data/game_data_manager.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/notifications/notification_controller.h"
#include "services/stubs/phone_accounts.h"
#include "services/stubs/purchases.h"
#include "support/played_game.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 86400;

// Puts nothing into the scene, so that whatever happens comes from the test's own calls.
void bare(Node& /*scene*/) {}

/// Each as "title in seconds".
std::vector<std::string> pending() {
    std::vector<std::string> lines;
    for (const Notification& one : localNotifications().pending()) {
        lines.push_back(fmt::format("{} in {}", one.title, one.dueAt - WallClock::unixSeconds()));
    }
    return lines;
}

TEST(Notifications, ThereIsNeverASecondOfAKindAndALaterRunCanCancelThem) {
    PlayedGame game;
    notifications().DailyRewardNotification();
    notifications().HeartFullNitificotion(600);
    // Wipes the player's data, and with it what the game remembers of its notifications, yet the
    // calls after it must still replace the pending ones. Heart is therefore due in 1200 seconds
    // and there is no second one in 600.
    playerData().cleanAllData();
    notifications().DailyRewardNotification();
    notifications().DailyRewardNotification();
    notifications().HeartFullNitificotion(1200);

    // From here on the notifications are known only from what was saved.
    game.restart();
    EXPECT_THAT(pending(), ElementsAre("Daily Reward in 86400", "Heart in 1200"));
    notifications().CancelDailyReward();
    EXPECT_THAT(pending(), ElementsAre("Heart in 1200"));
    EXPECT_EQ(Prefs::getInt("HasDailyRewardNotifi"), 0);
    notifications().CanelHeart();
    EXPECT_THAT(pending(), IsEmpty());
}

TEST(Notifications, FallDueWhileTheGameRunsAndTheDailyOneComesAgain) {
    PlayedGame game;
    game.loadScene(bare);
    notifications().DailyRewardNotification();
    notifications().HeartFullNitificotion(10);
    // Nine seconds fall short of the ten asked for; three more pass them.
    game.wait(9);
    EXPECT_THAT(localNotifications().delivered(), IsEmpty());
    game.wait(3);
    EXPECT_THAT(localNotifications().delivered(),
                ElementsAre(testing::Field(&Notification::message, "Your life is full, play game now!")));

    // Three due times of the daily notification have gone by, but it is shown once, which makes
    // two deliveries with the heart's. It keeps its hour: about 14 seconds into the new day some
    // 86386 seconds are left.
    WallClock::advance(3 * kDay);
    game.wait(2);
    EXPECT_EQ(localNotifications().delivered().size(), 2);
    EXPECT_THAT(pending(), ElementsAre(testing::StartsWith("Daily Reward in 863")));
}

TEST(Notifications, ThoseMissedWhileClosedAreNotShownAtTheStart) {
    PlayedGame game;
    notifications().DailyRewardNotification();
    notifications().HeartFullNitificotion(600);
    game.restart();
    // The heart was due at 600 and is dropped. The daily one was due 400 seconds ago, so it moves
    // on by a day: 86400 - 400 = 86000.
    WallClock::advance(kDay + 400);
    EXPECT_THAT(pending(), ElementsAre("Daily Reward in 86000"));
    game.loadScene(bare);
    game.wait(2);
    EXPECT_THAT(localNotifications().delivered(), IsEmpty());
}

TEST(Notifications, ADamagedFileIsForgotten) {
    PlayedGame game;
    for (const char* text : {"", "[1", "[]", R"({"lastId": 3, "pending": [{"title": 7}]})"}) {
        game.restart();
        // Written after the restart and before the first use, so the new run meets the damaged
        // text. The last text is valid JSON with a field of the wrong type, and nothing of it is
        // kept either.
        DataFolder::write(LocalNotifications::kFile, text);
        notifications().HeartFullNitificotion(5);
        EXPECT_THAT(pending(), ElementsAre("Heart in 5"));
    }
}

TEST(Notifications, TextsReachTheDesktopAsPlainArguments) {
    const auto command = desktopNoticeCommand({.title = "--help", .message = "$(rm x); 'y'"});
    // The "--" ends the options, so a title that looks like one stays text. The message is a
    // single argument that no shell has expanded.
    EXPECT_THAT(std::vector(command.end() - 3, command.end()), ElementsAre("--", "--help", "$(rm x); 'y'"));
}

TEST(Sharing, CopiesTheTextAndSaysSoForAWhile) {
    PlayedGame game;
    game.loadScene(bare);
    shareText("Share to Friends", "Come join me!");
    EXPECT_EQ(Host::copiedText(), "Come join me!");
    EXPECT_TRUE(game.showsText("Copied"));
    game.wait(4);
    EXPECT_FALSE(game.showsText("Copied"));
}

TEST(AdStandIn, ShowsABannerACardAndAVideoOverTheScene) {
    PlayedGame game;
    settings().ads = "local";
    game.loadScene("LoadScene");
    game.until("AdBanner");
    // The banner, the card and the video load one after another on the network's thread.
    game.waitFor("the card and the video to load",
                 [] { return ads().IsInterstitialReady() && ads().IsRewardedAdReady(); });

    // The first card is closed by its button and the second by the back key, as both ways must
    // work.
    ads().ShowInterstitialAds();
    game.tap("CloseAd");
    game.waitFor("the next card to load", [] { return ads().IsInterstitialReady(); });
    ads().ShowInterstitialAds();
    game.until("AdCard");
    game.back();
    EXPECT_EQ(adStage().act(), AdStage::Act::Nothing);
    EXPECT_FALSE(PetGameData::exit_game) << "the back key was the ad's alone";

    // Stops game time. The video has to run on regardless, and it ends between 4.8 and 5.2
    // seconds.
    gameTime().scale = 0;
    ads().ShowRewardedAd();
    game.wait(4.8F);
    EXPECT_TRUE(game.shown("AdVideo"));
    game.wait(0.4F);
    EXPECT_FALSE(game.shown("AdVideo"));
    EXPECT_TRUE(ads().IsRewardFinished);
}

TEST(Stubs, ThePurchasePanelWaitsForAStoreThatNeverAnswers) {
    PlayedGame game;
    game.loadScene("map");
    game.script("tap ShopShow\ntap ButtonCoins");
    auto& purchases = game.the<PurchasesManager>();
    purchases.panel_loading->setActive(true);
    game.wait(1);
    EXPECT_TRUE(purchases.panel_loading->activeSelf());

    // Sets the state by hand that gameContinue is to clear: the loading panel goes and the pause
    // ends.
    PurchasesManager::isClose = true;
    Commondata::pause = true;
    purchases.gameContinue();
    game.step();
    EXPECT_FALSE(purchases.panel_loading->activeSelf());
    EXPECT_FALSE(Commondata::pause);
}

TEST(Stubs, TheMenusSignInButtonsHideAsItStarts) {
    PlayedGame game;
    game.loadScene("LoadScene");
    for (const char* signIn : {"GoogleLogin", "IOSManager"}) {
        // The lookup has to find nodes that are switched off, since its result is used at once.
        EXPECT_FALSE(world().find(signIn)->activeSelf()) << signIn;
    }
    EXPECT_TRUE(world().find("iCloudManagerEdit")->get<iCloudManagerEdit>());
}

}  // namespace
}  // namespace crumb
