/*
 * Plays the wheel, the missions, the milestones, the star panel and the map's guides from preset
 * saves, moving the wall clock where a day matters. What was paid is read back from Prefs as a
 * Purse, so the checks see what was saved and not what is on screen. Restarts in the middle show
 * what outlives the process. Where a reward must be paid once, its method is often called directly
 * after a tap, which gets past any button that has been hidden or disabled.
 */
#include <fmt/format.h>

#include <map>

#include "map_scene/map_test_support.h"
#include "map_scene/rewards/lucky_wheel.h"
#include "map_scene/rewards/missions.h"
#include "map_scene/rewards/panel_cookie.h"
#include "map_scene/rewards/panel_snow_mission.h"
#include "player_data/guide_type_data.h"

namespace crumb {
namespace {

constexpr int kDaySeconds = 86400;

/// What each prize number pays.
const std::map<int, Purse> kWheelPays{{1, {500}},        {2, {0, 0, 1}},       {3, {1000}}, {4, {0, 1, 1, 1}},
                                      {5, {0, 0, 0, 1}}, {6, {0, 0, 0, 0, 1}}, {7, {0, 1}}, {8, {0, 0, 0, 0, 0, 1}}};

// Adds place by place. A short list leaves the other places at zero, so plus(purse, {-1000})
// touches only the coins.
Purse plus(Purse purse, const Purse& more) {
    std::ranges::transform(purse, more, purse.begin(), std::plus{});
    return purse;
}

// Reads the arrow where it stands, so it is right only after the spin has ended and before the
// next begins. A number outside 1 to 8 makes at() throw and the test fail.
const Purse& prizeUnderTheArrow() {
    return kWheelPays.at(GetRandomArenge(luckyWheel().arrowAngle()));
}

void spinToTheEnd(PlayedGame& game) {
    game.tap("LuckySpinBtn");
    game.waitFor("the arrow to stop", [] { return !luckyWheel().isRotation(); });
}

TEST(LuckyWheel, EachPrizeHasFortyFiveOfTheStops) {
    std::map<int, int> stops;
    // Tries all 360 jumps, from -180 to 179, and sorts each by the angle at which its arrow will
    // rest. Eight even prizes therefore get 360 / 8 = 45 each.
    for (int jump = -180; jump < 180; ++jump) ++stops[GetRandomArenge(SpinningArrow{jump}.restingAngle())];
    for (int prize = 1; prize <= 8; ++prize) EXPECT_EQ(stops[prize], 45) << prize;
    // Each range holds its lower bound: -45 is the 3x3 booster's, and -46 the thousand coins'.
    for (const auto& [angle, prize] : {std::pair{0, 1},
                                       {44, 1},
                                       {45, 8},
                                       {90, 7},
                                       {179, 6},
                                       {359, 2},
                                       {-1, 2},
                                       {-45, 2},
                                       {-46, 3},
                                       {-90, 3},
                                       {-180, 5}}) {
        EXPECT_EQ(GetRandomArenge(static_cast<float>(angle)), prize) << angle;
    }
}

TEST(LuckyWheel, TheArrowRunsDownFromItsJumpInTheSameWayEveryTime) {
    SpinningArrow arrow{-37};
    int frames = 0;
    for (; !arrow.atRest(); ++frames) arrow.advance(false);
    EXPECT_EQ(frames, 141);
    // The angle runs negative, hence the minus sign. The run adds 1226 to the jump, so from -37
    // the arrow ends at 1189.
    EXPECT_EQ(-arrow.angle(), -37 + 1226);
}

TEST(LuckyWheel, TheFirstSpinOfADayIsFreeAndTheNextCostsAThousand) {
    // Different seeds bring different prizes, so the sums are not checked against a single one.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        PlayedGame game{{.seed = seed}};
        // Exactly the price of the second spin. The first is free and leaves 1000 plus its prize,
        // so the second can be paid whatever the first one gave.
        presetCoins(1000);
        game.script("scene map\ntap luckyPanelShow");
        spinToTheEnd(game);
        Purse expected = plus({1000}, prizeUnderTheArrow());
        EXPECT_EQ(savedGains(), expected);

        spinToTheEnd(game);
        // Worked out after the second spin, because the arrow has moved on to another prize.
        expected = plus(plus(expected, {-1000}), prizeUnderTheArrow());
        EXPECT_EQ(savedGains(), expected);
        EXPECT_EQ(LuckyWheel::price(), 2000);

        // A day later, and with the wheel opened again, the price falls from 2000 to nothing.
        game.script("clock 86400\nscene map\ntap luckyPanelShow");
        EXPECT_EQ(LuckyWheel::price(), 0);
    }
}

TEST(LuckyWheel, ASpinJustAfterMidnightWithTheWheelOpenLeavesTheNewDayItsFreeSpin) {
    PlayedGame game;
    // Three minutes before midnight; the 360 seconds added below make it 00:03 with the wheel
    // still open.
    WallClock::set(
        static_cast<double>(LocalTime{.year = 2025, .month = 6, .day = 10, .hour = 23, .minute = 57}.toUnixSeconds()));
    presetCoins(1000);
    game.script("scene map\ntap luckyPanelShow");
    spinToTheEnd(game);
    game.script("clock 360");
    ASSERT_EQ(LuckyWheel::price(), 1000) << "the wheel keeps the price it shows until it is opened again";
    // Takes off the 1000 shown, although the new day has begun: the player pays the price on the
    // wheel.
    Purse expected = plus(savedGains(), {-1000});
    spinToTheEnd(game);
    expected = plus(expected, prizeUnderTheArrow());
    EXPECT_EQ(savedGains(), expected);

    // The paid spin must not have been counted against the new day, so after a restart the first
    // one is still free.
    game.restart();
    game.script("scene map\ntap luckyPanelShow");
    EXPECT_EQ(LuckyWheel::price(), 0);
}

TEST(LuckyWheel, ADamagedCountGivesNoPriceBelowZero) {
    const PlayedGame game;
    // The price climbs by a thousand a spin, so a huge count could overflow an int and turn
    // negative, just as a count below zero could.
    for (const int spins : {-3, INT_MAX}) {
        Prefs::setInt(kSpinsTodayKey, spins);
        EXPECT_GE(LuckyWheel::price(), 0);
    }
}

TEST(LuckyWheel, ASpinCutShortByClosingTheGameIsPaidOnce) {
    PlayedGame game;
    game.script("scene map\ntap luckyPanelShow\ntap LuckySpinBtn\nwait 0.5");
    // Half a second in, the arrow is still running and nothing has been paid.
    EXPECT_EQ(savedGains(), Purse{});
    game.restart();
    // Read straight after the restart, before any scene is loaded: the prize is already there. An
    // empty purse is not among the wheel's prizes, so an unpaid spin fails the next check.
    const Purse paid = savedGains();
    EXPECT_THAT(kWheelPays, testing::Contains(testing::Pair(testing::_, paid)));
    // Opening the wheel again and waiting out a whole spin must not pay a second time.
    game.script("scene map\ntap luckyPanelShow\nwait 8");
    EXPECT_EQ(savedGains(), paid);
}

TEST(Missions, OneThatHasExpiredIsBoughtAndThenClaimedOnce) {
    PlayedGame game;
    enterMapFromMenu(game);
    game.script("tap CLoseLayer\ntap CookiePanelShow\nwait 1");
    game.the<MissisonManager>().CookieList[0]->getInChildren<MissionGet>()->GetReward();
    // Whatever was collected on the way from the menu; the top-up below allows for it.
    const int coins = savedGains()[0];
    EXPECT_EQ(savedGains()[1], 0) << "paid before its level was passed";

    // One second more than the mission's whole countdown, so it has certainly run out.
    WallClock::advance(kDaySeconds + 1);
    // Brings the purse to exactly 1000, so an empty one after the purchase proves both the price
    // and that nothing else was given.
    playerData().addConin_Count(1000 - coins);
    game.tap("BuyMission 0");
    EXPECT_EQ(savedGains(), Purse{});

    game.restart();
    presetFrontier(11);
    game.script("scene map\ntap CookiePanelShow\ntap GetReward 0");
    // Claims again straight after the tap; the purse must show one reward, 1000 coins and a single
    // one-cell booster.
    game.the<MissisonManager>().CookieList[0]->getInChildren<MissionGet>()->GetReward();
    EXPECT_EQ(savedGains(), (Purse{1000, 1}));
}

TEST(Missions, ACountdownStartedFarAheadOfTheClockRunsFromNow) {
    const PlayedGame game;
    // The largest 64-bit number, a start that the clock never reaches. Capping the answer at one
    // day would not be enough: the countdown must really start now, or it would still show a full
    // day after the clock moves on.
    Prefs::setString("time1", "9223372036854775807");
    EXPECT_EQ(Mission{1}.secondsLeft(), kDaySeconds);
    WallClock::advance(kDaySeconds + 1);
    EXPECT_LT(Mission{1}.secondsLeft(), 0);
}

TEST(Missions, AClockSetBackAndPutRightTakesNothingFromAnOpenOne) {
    // One step back is longer than a whole countdown and the other falls within it.
    for (const int back : {2 * kDaySeconds, 2 * 3600}) {
        SCOPED_TRACE(back);
        PlayedGame game;
        presetCoins(1000);
        Prefs::setInt("playerFirstGame", 1);
        // 86,400 seconds of ten million ticks each.
        constexpr std::int64_t kTicksADay = 864'000'000'000;
        Prefs::setString("MissionData", std::to_string(WallClock::localTicks() - 2 * kTicksADay - 100));
        enterMapFromMenu(game);
        // The day's mission is open, and yesterday's is bought; both count down on their cards.
        game.script("tap CLoseLayer\ntap CookiePanelShow\ntap BuyMission 1\nwait 2");
        // The purchase took all 1000 coins. Without it mission 1 would have no countdown to
        // follow.
        ASSERT_EQ(savedGains()[0], 0);
        game.script(fmt::format("clock {}\nwait 3", -back));
        EXPECT_EQ(Mission{1}.secondsLeft(), kDaySeconds) << "a clock behind the start shows the whole day";
        game.script(fmt::format("clock {}\nwait 3", back));
        for (const int mission : {1, 2}) {
            EXPECT_EQ(GameData::MissionLockOrNot[mission], 1) << mission;
            // A few seconds of play have passed, so the time left is a little under a day; a
            // minute is ample allowance.
            EXPECT_GT(Mission{mission}.secondsLeft(), kDaySeconds - 60) << mission;
        }
        // The cards are redrawn from the save, which shows that the times were also stored
        // unharmed.
        game.restart();
        game.script("scene map\ntap CookiePanelShow\nwait 2");
        EXPECT_EQ(GameData::MissionLockOrNot[1], 1);
        EXPECT_GT(Mission{1}.secondsLeft(), kDaySeconds - 60);
    }
}

TEST(Missions, AFirstLaunchWithTheClockAheadHoldsNoneBack) {
    PlayedGame game;
    // The first launch is dated thirty days ahead. The next run goes back by the same amount, so
    // the recorded first day then lies in the future.
    game.script(fmt::format("clock {}\nscene LoadScene\nwait 1", 30 * kDaySeconds));
    game.restart();
    game.script(
        fmt::format("clock {}\nscene LoadScene\nwait 1\nscene map\ntap CookiePanelShow\nwait 1", -30 * kDaySeconds));
    EXPECT_TRUE(Mission{0}.offered());
    EXPECT_EQ(GameData::MissionLockOrNot[0], 1);
    EXPECT_GT(Mission{0}.secondsLeft(), kDaySeconds - 60);
}

TEST(Milestones, AreCollectedToTheLastEachOnceAndOnlyWhenReached) {
    PlayedGame game;
    // One star short of the last milestone, which needs 705.
    Prefs::setInt(kStarTotalKey, 704);
    game.script("scene map\ntap SnowPanelShow");
    // Claims twice at once, by touch and by call. The loop below expects the count to rise by one
    // each time, so the second claim must be ignored.
    const auto claimHastily = [&game] {
        game.tap("rewardBtnClick");
        game.the<PanelSnowMission>().rewardBtnClick();
    };
    for (int milestone = 1; milestone <= 15; ++milestone) {
        claimHastily();
        EXPECT_EQ(nextMilestone(), milestone);
    }
    game.wait(5);
    // Fifteen are collected and the sixteenth is out of reach, so this claim must change nothing.
    game.the<PanelSnowMission>().rewardBtnClick();
    EXPECT_EQ(savedGains(), (Purse{8300, 8, 8, 4, 4, 4}));

    Prefs::setInt(kStarTotalKey, 705);
    // SnowPanelShow opens the milestones, while snowPanelShow, with a small s, opens the star
    // panel from there.
    game.script("tap CLoseLayer\ntap SnowPanelShow");
    claimHastily();
    game.wait(3);
    EXPECT_EQ(savedGains(), (Purse{8300, 8, 8, 4, 4, 8}));
    EXPECT_TRUE(game.showsText("All rewards are collected!"));
    game.script("tap snowPanelShow\nuntil PanelSnow");
}

/// Passed levels with one star each.
void presetPassed(int levels) {
    // The frontier stands one past the passed levels, so 20 passed levels leave the player at 21.
    presetFrontier(levels + 1);
    Prefs::setString("global_item_level_infos", nlohmann::json(std::vector(levels, std::array{1, 100, 1})).dump());
}

TEST(StarPanel, OpensALevelFromItsSecondPage) {
    PlayedGame game;
    presetPassed(20);
    game.script("scene map\ntap SnowPanelShow\ntap snowPanelShow\nwait 1");
    game.drag({400, 400}, {100, 400});
    game.wait(1);
    EXPECT_FALSE(game.shown("PanelPlay"));
    // Looks for "14" inside the star panel only, because the map names its own level buttons by
    // number too. The drag before it must turn the page without opening a level.
    game.touch(game.placeOf(*world().find("PanelSnow")->findDescendant("14")));
    game.until("PanelPlay");
    EXPECT_EQ(playerData().getLevelNumber(), 14);
}

TEST(StarPanel, EndsWithTheLastLevel) {
    PlayedGame game;
    presetPassed(kLevelCount);
    game.script("scene map\ntap ToggleBottomLeft\ntap snowPanelShow");
    EXPECT_TRUE(world().find("PanelSnow")->findDescendant("270"));
    EXPECT_FALSE(world().find("PanelSnow")->findDescendant("271"));
}

TEST(MapGuides, EachShowsAtItsLevelUntilItsPanelIsOpenedAndThenNeverAgain) {
    int tag = 0;
    // In the same order as the guide texts, since the tag below counts up along with these pairs.
    for (const auto& [level, button] :
         {std::pair{5, "luckyPanelShow"}, {8, "SnowPanelShow"}, {11, "CookiePanelShow"}}) {
        const std::string_view words = GuideTypeData::guideselectl_label.at(tag++);
        PlayedGame game;
        presetFrontier(level);
        Prefs::setInt("MathThree_Level_Name", level);
        game.script("scene map\nwait 1.5");
        EXPECT_TRUE(game.showsText(words)) << level;
        game.tap(button);
        game.wait(1.5F);
        EXPECT_FALSE(game.showsText(words)) << level;
        // Shows that the guide's end was saved and not merely remembered while the game ran.
        game.restart();
        game.script("scene map\nwait 1.5");
        EXPECT_FALSE(game.showsText(words)) << level;
    }
}

TEST(MapGuides, NoneShowsAtAnyOtherLevel) {
    // The neighbours of levels 5, 8 and 11, where a guide that was one level out would appear.
    for (const int level : {4, 6, 9, 12}) {
        PlayedGame game;
        presetFrontier(level);
        Prefs::setInt("MathThree_Level_Name", level);
        game.script("scene map\nwait 1.5");
        EXPECT_FALSE(Guidedata::guide_state) << level;
        for (const std::string_view words : GuideTypeData::guideselectl_label) {
            EXPECT_FALSE(game.showsText(words)) << level;
        }
    }
}

}  // namespace
}  // namespace crumb
