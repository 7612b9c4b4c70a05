/*
 * Checks how lives come back with time, in the game and while it is closed, and what a refill
 * costs. Tests preset the lives, move the clock and compare the saved number, the heart display
 * and the coins. The time shown is that until all five lives are back, at 600 seconds a life.
 */
#include "map_scene/lives/heart_ui_manager.h"
#include "map_test_support.h"

namespace crumb {
namespace {

std::string timeShown() {
    return PlayedGame::the<HeartUIManager>().heart_cd->text;
}

TEST(Lives, ComeBackForTheTimeTheGameWasClosed) {
    struct Case {
        int lives, secondsAway, livesAfter;
        const char* shown;
    };
    // With 2 lives three are missing, so 1800 - 100 seconds show as 28:20. With 1 life, 1255
    // seconds bring back two and leave 2400 - 1255 = 1145, or 19:05. At exactly 600 the display
    // reads MAX, but the life is added only after that second. A clock set back counts as no time
    // away.
    for (const Case& c : {Case{4, 0, 4, "10:00"},
                          {2, 100, 2, "28:20"},
                          {4, 600, 4, "MAX"},
                          {4, 601, 5, "MAX"},
                          {1, 1255, 3, "19:05"},
                          {0, 3600, 5, "MAX"},
                          {4, -300, 4, "10:00"}}) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, away " << c.secondsAway);
        PlayedGame game;
        presetLives(c.lives);
        const auto closedAt = static_cast<double>(WallClock::unixSeconds());
        game.loadScene("LoadScene");
        game.restart();
        game.start();
        for (int frame = 0; frame < 45; ++frame) {
            // Set again before each frame, so the clock stands still and the shown time can be
            // compared to the second.
            WallClock::set(closedAt + c.secondsAway);
            frame == 0 ? game.loadScene("map") : game.step();
        }
        EXPECT_EQ(Prefs::getInt("global_item_heart_num"), c.livesAfter);
        EXPECT_EQ(PlayedGame::textOf("heart_num"), std::to_string(c.livesAfter));
        EXPECT_EQ(timeShown(), c.shown);
        // The stamp is "0" exactly when no life is missing.
        EXPECT_EQ(playerData().getHeartTime() == "0", c.livesAfter == kMaxLives);
    }
}

TEST(Lives, AStampFarAheadOfTheClockCountsAsNow) {
    PlayedGame game;
    presetLives(3);
    Prefs::setString("global_item_heart_time", "999999999999");
    const std::int64_t opened = WallClock::unixSeconds();
    game.script("scene map\nwait 0.2");
    EXPECT_EQ(timeShown(), "20:00");
    EXPECT_EQ(playerData().getHeartTime(), std::to_string(opened));
    // One life returns after 600 seconds. Of the 1200 at the start about 599 are left, less the
    // second waited.
    game.script("clock 601\nwait 1");
    EXPECT_EQ(Commondata::HeartNumber, 4);
    EXPECT_THAT(timeShown(), testing::StartsWith("09:5"));
}

TEST(Lives, ComeBackWhileTheirPanelIsOpenAndAFullSetIsNotSold) {
    PlayedGame game;
    presetLives(3);
    Prefs::setInt("global_item_coin_count", 3000);
    game.script("scene map\ntap OpenHeartPanel\nclock 601\nwait 0.2");
    EXPECT_EQ(PlayedGame::textOf("addLives"), "+1");
    // This brings back the fifth life while the panel is open, so the purchase must leave the
    // coins alone.
    game.script("clock 600\nwait 0.2\ntap BuyButtonCallBack");
    EXPECT_EQ(Commondata::HeartNumber, 5);
    EXPECT_EQ(Commondata::coin_count, 3000);

    game.tap("OpenHeartPanel");
    EXPECT_FALSE(Driver::shown("PanelHeart"));
}

TEST(Lives, ARefillCostsThreeThousandCoins) {
    // One coin short, the exact price, and enough to keep 20,050.
    for (const int coins : {2999, 3000, 23050}) {
        PlayedGame game;
        presetLives(0);
        Prefs::setInt("global_item_coin_count", coins);
        // Without lives the tap on level 1 leads to the panel that sells them.
        game.script("scene map\ntap 1\ntap BuyButtonCallBack\nwait 0.2");
        const bool paid = coins >= 3000;
        EXPECT_EQ(Commondata::HeartNumber, paid ? 5 : 0);
        EXPECT_EQ(timeShown() == "MAX", paid);
        EXPECT_EQ(PlayedGame::textOf("coins"), coins == 2999 ? "2,999" : coins == 3000 ? "0" : "20,050");
        EXPECT_EQ(playerData().getLevelNumber(), 0) << "a tap without lives chooses no level";
    }
}

}  // namespace

}  // namespace crumb
