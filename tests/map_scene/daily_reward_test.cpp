/*
 * Claims daily rewards over simulated days and checks the gifts, the streak and the saved state.
 * claimAfter() restarts the game, moves the clock and enters the map, where the popup either
 * appears or not. Progress has to survive the restart through saved data, so the order of claims
 * within a test matters.
 */
#include <set>

#include "map_scene/display/coin_number.h"
#include "map_scene/panels/panel_daily_reward.h"
#include "map_test_support.h"
#include "player_data/coin_text.h"

namespace crumb {
namespace {

constexpr int kDay = 86400;

/// Starts the game anew some days later. False when no reward is offered.
bool claimAfter(PlayedGame& game, int days) {
    game.restart();
    // Whole days keep the time of day. Zero means a second visit on the same day, and a negative
    // number sets the clock back.
    WallClock::advance(days * kDay);
    enterMapFromMenu(game);
    if (!Driver::shown("PanelDailyReward")) return false;
    game.script("tap Reward\ntap CLoseLayer");
    return true;
}

TEST(DailyReward, AWeekAcrossTheNewYearPaysAllSevenGiftsAndStartsAgain) {
    // 2024 is a leap year and 2025 is not, so the last day of the year is number 366 in one round
    // and 365 in the other.
    for (const int year : {2024, 2025}) {
        PlayedGame game;
        // The first claim comes a day after this, so the seven fall on 30 December to 5 January.
        WallClock::set(
            static_cast<double>(LocalTime{.year = year, .month = 12, .day = 29, .hour = 12}.toUnixSeconds()));
        for (int day = 1; day <= kRewardDays; ++day) {
            ASSERT_TRUE(claimAfter(game, 1));
            ASSERT_EQ(playerData().GetTotalRewardDays(), day);
        }
        // The 200 coins of a new game, 500 from the first day and 2500 from the seventh.
        EXPECT_EQ(Commondata::coin_count, 200 + 500 + 2500);
        // After a full week the popup comes up again on the same day, and the claim starts the
        // count at 1.
        EXPECT_TRUE(claimAfter(game, 0));
        EXPECT_EQ(playerData().GetTotalRewardDays(), 1);
        EXPECT_FALSE(playerData().GetDayReward(1));
    }
}

TEST(DailyReward, TheCoinCounterCountsTheCoinsUpAsTheyLandAndAllAreSavedAtOnce) {
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "leaving the map while they fly" : "staying");
        PlayedGame game;
        enterMapFromMenu(game);
        const Label& counter = *world().find<CoinNumber>()->node().get<Label>();
        game.script("tap Reward");
        EXPECT_EQ(counter.text, "200");
        // All 700 coins are saved while the label still reads 200, so leaving now loses nothing.
        EXPECT_EQ(savedGains(), Purse{700});
        if (leaves) {
            game.loadScene("map");
            EXPECT_EQ(shownCoins(), 700);
            continue;
        }
        // Collects the distinct texts; a counter that jumped straight to 700 would leave far fewer
        // than five.
        std::set<std::string> seen;
        for (int frame = 0; frame < 90; ++frame) {
            game.step();
            seen.insert(counter.text);
        }
        EXPECT_EQ(counter.text, "700");
        EXPECT_GT(seen.size(), 4U) << "it counts up in steps";
        EXPECT_EQ(coinsOnTheWay(), 0);
    }
}

TEST(DailyReward, DaysTwoToSixEachPayTheirBooster) {
    PlayedGame game;
    // Takes the first day's coins, so that the five claims in the loop are days two to six.
    claimAfter(game, 0);
    for (const int* stock :
         {&PropertyData::property_num_ref, &PropertyData::property_num_one, &PropertyData::property_num_nine,
          &PropertyData::property_num_h, &PropertyData::property_num_v}) {
        const int before = *stock;
        claimAfter(game, 1);
        EXPECT_EQ(*stock, before + 1);
    }
}

TEST(DailyReward, IsOfferedOnceADayAndAMissedDayBreaksTheStreak) {
    PlayedGame game;
    EXPECT_TRUE(claimAfter(game, 0));
    EXPECT_TRUE(claimAfter(game, 1));
    EXPECT_FALSE(claimAfter(game, 0));
    EXPECT_FALSE(GameData::isPanelOpen);

    // Two days on means one was missed, so this claim counts as the first again.
    EXPECT_TRUE(claimAfter(game, 2));
    EXPECT_EQ(playerData().GetTotalRewardDays(), 1);
    EXPECT_FALSE(playerData().GetDayReward(1));
}

TEST(DailyReward, AClockSetBackNeitherBreaksTheStreakNorPaysAgain) {
    PlayedGame game;
    for (int day = 0; day < 4; ++day) ASSERT_TRUE(claimAfter(game, day == 0 ? 0 : 1));
    const int coins = Commondata::coin_count;

    EXPECT_FALSE(claimAfter(game, -1));
    EXPECT_FALSE(claimAfter(game, -30));
    // -1 - 30 + 31 = 0, so the clock is back where the fourth claim was made.
    EXPECT_FALSE(claimAfter(game, 31)) << "back to the day of the fourth claim";
    EXPECT_EQ(playerData().GetTotalRewardDays(), 4);
    EXPECT_EQ(Commondata::coin_count, coins);

    EXPECT_TRUE(claimAfter(game, 1));
    EXPECT_EQ(playerData().GetTotalRewardDays(), 5);
}

TEST(DailyReward, TheSeventhGiftIsPaidOnceHoweverOftenItIsAskedFor) {
    PlayedGame game;
    // The last claim is saved as a year and a day of the year. Both come from yesterday's date, so
    // the preset also holds on 1 January.
    const LocalTime yesterday = LocalTime::fromUnixSeconds(WallClock::unixSeconds() - kDay);
    Prefs::setInt("rewardData_days", 6);
    Prefs::setInt("rewardData_year", yesterday.year);
    Prefs::setInt("rewardData_day", yesterday.dayOfYear);
    enterMapFromMenu(game);
    auto& popup = PlayedGame::the<PanelDailyReward>();
    popup.Reward();
    popup.Reward();
    // Switching the button back on shows that the single payment does not depend on the button
    // being hidden.
    popup.rewardBtn->setActive(true);
    popup.Reward();
    EXPECT_EQ(Commondata::coin_count, 200 + 2500);
}

TEST(DailyReward, TheCheckboxSwitchesTheReminder) {
    PlayedGame game;
    enterMapFromMenu(game);
    EXPECT_FALSE(Driver::shown("CkbSprite"));
    EXPECT_EQ(Prefs::getInt("HasDailyRewardNotifi"), 0) << "scheduled while the box shows it off";
    for (const int on : {1, 0}) {
        game.tap("ReNotification");
        EXPECT_EQ(Driver::shown("CkbSprite") != nullptr, on == 1);
        EXPECT_EQ(Prefs::getInt("notificationIsClicked"), on);
        EXPECT_EQ(Prefs::getInt("HasDailyRewardNotifi"), on);
    }
}

}  // namespace

}  // namespace crumb
