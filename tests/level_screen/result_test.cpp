// Winning and losing: what is shown, and what is saved.
#include "level_screen/result/result_save.h"
#include "level_screen/result/reward_property.h"
#include "level_screen/screen_level.h"
#include "platform/notifications/local_notifications.h"
#include "platform/system/host.h"
#include "playtest/bot/choice.h"
#include "playtest/journeys/audit.h"
#include "playtest/level_play.h"
#include "services/ads/mobile_ads_manager.h"
#include "support/belongings.h"
#include "support/unwritable.h"

namespace crumb {
namespace {

using testing::ElementsAre;

// Nine levels are marked as passed and the tenth is played, so the win moves the newest level on
// to 11.
TEST(Win, IsSavedWithItsStarsScoreAndCoins) {
    ScreenLevel game;
    Prefs::setInt("global_item_level_num", 9);
    Prefs::setInt("GuideDatas_guide_level", 9);
    game.play(ScreenLevel::easy(), 10);
    game.until("GameWinPanel");
    const auto score = static_cast<int>(gm().score);
    EXPECT_GE(score, 60);
    EXPECT_EQ(game.gum().currentScore->number(), score);

    game.wait(1.6F);
    // After 1.6 seconds two of the three stars have sounded. The buttons are still missing at 2.4
    // seconds and there at 2.6.
    EXPECT_EQ(game.timesPlayed(sounds().transitionsStar), 2);
    EXPECT_EQ(game.textOf("GameWinCoin"), "200");
    EXPECT_TRUE(game.showsText(std::to_string(gm().matchCount[0]) + "/3"));
    game.wait(0.8F);
    EXPECT_FALSE(game.shown("ButtonGroup"));
    game.wait(0.2F);
    EXPECT_TRUE(game.shown("ButtonGroup"));
    game.tap("ShareButton");
    EXPECT_THAT(Host::copiedText(), testing::HasSubstr(settings().applicationId + " , I was on 11 Stage."));

    // From here on the values come from the save that the new start has read, not from what the
    // win left in memory.
    game.restart();
    game.enter(ScreenLevel::easy());
    EXPECT_EQ(playerData().getCurrentLevelNum(), 11);
    EXPECT_THAT(playerData().GetLevelInfo(9), ElementsAre(3, score, 1));
    // Level 9 has no record of its own, as only the number of levels was set. Writing the tenth
    // fills the gap before it with zeros, and the star total of 3 comes from level 10 alone.
    EXPECT_THAT(playerData().GetLevelInfo(8), ElementsAre(0, 0, 0));
    EXPECT_EQ(Prefs::getInt(kStarTotalKey), 3);
    EXPECT_EQ(GameData::MissionLockOrNot[0], 1);
    EXPECT_EQ(game.coins(), 200);
    EXPECT_EQ(playerData().getHeartNum(), 5);
}

// Writing fails for as long as the FullDisk object lives, and the scope around it sets when there
// is room again. The win must stay in memory in the meantime and be written without the player
// doing anything.
TEST(Win, OnAFullDiskIsSaidToBeUnsavedAndReachesTheSaveWholeOnceThereIsRoom) {
    ScreenLevel game;
    const auto save = game.dataFolder() / "save.db";
    Prefs::setInt("global_item_level_num", 9);
    Prefs::setInt("GuideDatas_guide_level", 9);
    game.open(ScreenLevel::easy(), 10);
    const Prefs::Values before = savedIn(save);
    {
        const FullDisk full;
        game.move();
        game.until("GameWinPanel");
        game.wait(3);
        EXPECT_TRUE(game.showsText("Your progress is not being saved"));
    }
    // Compared before another frame runs, so the file is seen as the full disk left it.
    EXPECT_EQ(savedIn(save), before) << "neither lost nor half written";
    const auto score = static_cast<int>(gm().score);
    // Two frames are enough for the save to be tried again and the warning to go.
    game.step(2);
    EXPECT_FALSE(game.showsText("not being saved"));
    const Prefs::Values after = savedIn(save);
    EXPECT_EQ(after.at("global_item_level_num"), Prefs::Value{10});
    EXPECT_EQ(after.at("global_item_coin_count"), Prefs::Value{200});
    EXPECT_EQ(after.at(kStarTotalKey), Prefs::Value{3});
    EXPECT_THAT(std::get<std::string>(after.at("global_item_level_infos")),
                testing::EndsWith(fmt::format("[3,{},1]]", score)));
}

// The scales are read in the frame in which the buttons appear and compared half a second later.
// Each must have started below 80 percent of the size it comes to.
TEST(Win, ItsDimmerFadesInAndItsButtonsSpringUp) {
    ScreenLevel game;
    game.play(ScreenLevel::easy());
    game.until("GameWinPanel");
    game.expectDimsGradually("GameWinPanel");

    game.until("ButtonGroup");
    const std::vector<Node*> buttons = game.shown("ButtonGroup")->children();
    std::vector<float> opening;
    for (const Node* button : buttons) opening.push_back(button->localScale.x);
    game.wait(0.5F);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_LT(opening[i], 0.8F * buttons[i]->localScale.x) << buttons[i]->name;
    }
}

// A total of -5 ends at 3, the stars that level 1 then has on record, and a total at the largest
// int stays there. The win count is at that limit too and must not wrap round to a negative
// number.
TEST(Win, CountsOnSoundlyFromADamagedSave) {
    for (const auto& [starsSaved, starsAfter] : {std::pair{-5, 3}, {INT_MAX, INT_MAX}}) {
        ScreenLevel game;
        Prefs::setInt(kStarTotalKey, starsSaved);
        Prefs::setString("global_item_level_infos", "[[2,9,2147483647]]");
        game.enter(ScreenLevel::easy());
        windata(1, 3, 9);
        EXPECT_EQ(Prefs::getInt(kStarTotalKey), starsAfter);
        EXPECT_EQ(playerData().GetLevelInfo(0)[kRecordWins], INT_MAX);
    }
}

// The pause and the win are called one after the other with no frame between them. A pause left
// standing would keep the time scale at zero behind the win panel; the tap at the end shows that
// its button can be reached.
TEST(Win, ThatComesInTheFrameOfAPauseEndsThePause) {
    ScreenLevel game;
    game.play(ScreenLevel::easy());
    game.waitFor("the ending", [] { return gm().gameState() == GameState::GameFinalizing; });
    game.gum().showPausePanel();
    wc().noBuyMoves();
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_FALSE(Commondata::pause);
    EXPECT_FALSE(game.gum().PausePanel->activeSelf());
    game.tap("GotoNextLevel");
}

// The totals grow by 200, 50, 25, 20 and 20, so from the fourth win on the pay no longer falls.
TEST(Win, PaysLessEachTime) {
    ScreenLevel game;
    for (const int total : {200, 250, 275, 295, 315}) {
        game.play(ScreenLevel::easy());
        game.until("GameWinPanel");
        EXPECT_EQ(game.coins(), total);
    }
}

// Replaying level 7 with a worse result adds a win but leaves 2 stars and 5300 points. The better
// replay of level 5 adds just the one star it gained, so the total goes from 6 to 7, and it begins
// a new run because 5 does not follow 7.
TEST(Win, KeepsTheBestRecordAndTheRunOfLevels) {
    ScreenLevel game;
    game.enter(ScreenLevel::easy());
    for (const int level : {5, 6, 7}) windata(level, 2, 5300);
    EXPECT_EQ(Prefs::getString("PassFiveLevel"), "5,6,7");
    // Cleared by hand, so that the last check tells whether one of the replays sets it.
    Commondata::isMoved = false;

    windata(7, 1, 4000);
    EXPECT_THAT(playerData().GetLevelInfo(6), ElementsAre(2, 5300, 2));
    windata(5, 3, 9000);
    EXPECT_THAT(playerData().GetLevelInfo(4), ElementsAre(3, 9000, 2));
    EXPECT_EQ(Prefs::getString("PassFiveLevel"), "5");
    EXPECT_EQ(Prefs::getInt(kStarTotalKey), 7);
    EXPECT_EQ(playerData().getCurrentLevelNum(), 8);
    EXPECT_FALSE(Commondata::isMoved);
}

// The coins are in the balance as soon as the panel opens, so closing the game during the counting
// loses none. Whether there is a bonus depends on the pet and its level: pet 6 brings nothing at
// level 4 and 220 at level 6.
TEST(Win, PaysAPetsBonusAtOnceAndCountsItUpAfterwards) {
    struct Case {
        int pet;
        int petLevel;
        int bonus;
    };
    for (const auto [pet, petLevel, bonus] : {Case{3, 1, 200}, {6, 4, 0}, {6, 6, 220}, {10, 9, 360}, {0, 10, 0}}) {
        ScreenLevel game;
        game.open(ScreenLevel::easy());
        playerData().SetCurrentPetId(pet);
        PetGameData::AllPetsLv[pet] = petLevel;
        // The pet is set after the level has been opened and before the move, so the bonus has to
        // be worked out when the win comes.
        game.move();
        game.until("GameWinPanel");
        EXPECT_EQ(game.coins(), 200 + bonus) << pet;
        game.wait(5);
        EXPECT_EQ(game.textOf("GameWinCoin"), std::to_string(200 + bonus));
        EXPECT_EQ(game.coins(), 200 + bonus);
    }
}

// With 19 passed, winning 20 leads to 21 and opens the popup, while replaying 3 chooses 4 without
// it. After the last level there is none to go on to, so the number stays and no popup opens.
TEST(Win, NextLevelOpensThePlayPopupOnlyForTheNewestLevel) {
    struct Case {
        int passed;
        int played;
        int chosen;
        bool popup;
    };
    for (const auto [passed, played, chosen, popup] :
         {Case{19, 20, 21, true}, {19, 3, 4, false}, {kLevelCount - 1, kLevelCount, kLevelCount, false}}) {
        ScreenLevel game;
        Prefs::setInt("global_item_level_num", passed);
        Prefs::setInt("GuideDatas_guide_level", kLevelCount);
        game.play(ScreenLevel::easy(), played);
        game.until("ButtonGroup");
        game.gum().GotoNextLevel();
        EXPECT_EQ(playerData().getLevelNumber(), chosen);
        EXPECT_EQ(Commondata::isGotoPlayPanel, popup) << played;
    }
}

// The easy level still has its colour goal, and its collected count is shown alone, without the
// number asked for.
TEST(Win, OverTheBearIsCountedAndSummedUpWithoutATarget) {
    ScreenLevel game;
    LevelFile level = ScreenLevel::easy();
    level.target.isAttackBearGame = true;
    game.play(level);
    game.until("ButtonGroup");
    EXPECT_EQ(Prefs::getInt("BeatDragonTimes"), 1);
    EXPECT_EQ(game.textOf("count"), std::to_string(gm().matchCount[0]));
}

// The win is counted when the goal is met and not when the panel opens, so leaving in between
// neither loses the count nor adds a second.
TEST(Win, OverTheBearIsCountedOnceAlsoWhenThePlayerLeavesItsCelebration) {
    ScreenLevel game;
    LevelFile level = ScreenLevel::easy();
    level.target.isAttackBearGame = true;
    game.play(level);
    game.until("targetCompleted");
    game.script("tap showPausePanel\ntap ExitButton\ntap ExitGame\nwait 0.1");
    EXPECT_EQ(world().sceneName(), "map");
    EXPECT_EQ(Prefs::getInt("BeatDragonTimes"), 1);
}

// A real level is played by the bot until the win is kept. The celebration then goes on scoring,
// so what was saved at that moment is out of date and has to be brought up to what the player sees
// on leaving.
TEST(Win, LeftDuringItsCelebrationKeepsTheStarsAndScoreThatShowed) {
    PlayedGame game;
    game.script(std::string{kSeasonedPlayer} + "level 41");
    game.waitFor(
        "the win",
        [&game] {
            const auto swap = isBoardReady() ? chooseSwap() : std::nullopt;
            if (swap) dragPiece(game, swap->from, swap->to);
            return levelScreen().isWinKept();
        },
        600);
    const std::int64_t verdict = gm().score;
    // Without this wait the player could leave before the score had grown, and the test would pass
    // with only the first result saved.
    game.waitFor("the celebration to score", [verdict] { return gm().score > verdict; });
    game.tap("showPausePanel");
    // Stars and score are read with the pause panel open, so they are the last that showed. The
    // saved ones may be higher but not lower.
    const int stars = levelScreen().starStatus;
    const std::int64_t score = gm().score;
    game.script("tap ExitButton\ntap ExitGame\nwait 0.1");
    ASSERT_EQ(world().sceneName(), "map");
    EXPECT_GE(playerData().getLevelStars(41), stars);
    EXPECT_GE(playerData().data.level_infos[40][kRecordBestScore], score);
    // The total is kept apart from the records, so improving a record must add the same difference
    // to it.
    EXPECT_EQ(Prefs::getInt(kStarTotalKey), starsOnRecord());
}

// The gift holds back the win panel, which is still hidden after 1.9 seconds. A second win on
// level 5 leaves the count at 4 and plays no further sound.
TEST(Gift, IsGivenOnceAndClosingTheGameDuringItLosesNothing) {
    ScreenLevel game;
    Prefs::setInt("GuideDatas_guide_level", kLevelCount);
    game.play(ScreenLevel::easy(), 5);
    game.until("RewardPanel");
    game.wait(1.9F);
    EXPECT_FALSE(game.gum().GameWinPanel->active());
    game.until("GameWinPanel");
    EXPECT_FALSE(game.shown("RewardPanel"));
    EXPECT_EQ(game.textOf("property_one"), "4");

    game.play(ScreenLevel::easy(), 5);
    game.until("ButtonGroup");
    EXPECT_EQ(PropertyData::property_num_one, 4);
    EXPECT_EQ(ScreenLevel::timesPlayed(sounds().game_reward), 1);

    // Whether the game is closed during the gift or the player leaves before it, the boosters are had.
    for (const bool leaves : {false, true}) {
        const int level = leaves ? 18 : 12;
        // References to the live counters, so that the later reading sees what the new start or
        // the next level has loaded.
        int& boosters = leaves ? PropertyData::property_num_h : PropertyData::property_num_nine;
        const int had = boosters;
        game.play(ScreenLevel::easy(), level);
        if (leaves) {
            game.until("targetCompleted");
            game.script("tap showPausePanel\ntap ExitButton\ntap ExitGame\nwait 0.1");
        } else {
            game.until("RewardPanel");
            game.restart();
        }
        game.enter(ScreenLevel::easy());
        EXPECT_EQ(boosters - had, RewardProperty::kGiftCount) << level;
        EXPECT_FALSE(RewardProperty::isDue(level));
    }
}

// The win is paid before the gift is shown, so the counter reads 200 at a time when the win panel
// has not opened yet.
TEST(Gift, TheCoinCounterShowsTheWinsCoinsWhileItShows) {
    ScreenLevel game;
    game.play(ScreenLevel::easy(), 5);
    game.until("RewardPanel");
    EXPECT_EQ(game.textOf("CoinNumLabel"), "200");
}

// One life is missing, so the reminder is due in 600 seconds, the time one life takes; the
// tolerance of 2 covers the time between the loss and the check. The new start shows that the life
// is gone from the save while the level number has not moved.
TEST(Loss, CostsALifeAndSchedulesTheReminder) {
    ScreenLevel game;
    game.play(ScreenLevel::hopeless());
    game.script("tap buyMoreCanel\nuntil GameLosePanel");
    EXPECT_EQ(gm().gameState(), GameState::GameOver);
    ASSERT_EQ(localNotifications().pending().size(), 1U);
    EXPECT_NEAR(localNotifications().pending()[0].dueAt - WallClock::unixSeconds(), 600, 2);
    game.until("noenough");

    game.tap("CloseLosePanel");
    game.step();
    EXPECT_EQ(world().sceneName(), "map");
    game.restart();
    EXPECT_EQ(Prefs::getInt("global_item_heart_num"), 4);
    EXPECT_EQ(Prefs::getInt("global_item_level_num"), 0);
}

// A reminder due in the evening at 19:40 is kept. One that would follow a loss at 21:00 moves to
// 8:00 the next day, and one from 3:00 to 8:00 the same day.
TEST(Loss, TheReminderNeverComesAtNight) {
    const auto at = [](int day, int hour, int minute) {
        return LocalTime{.year = 2025, .month = 6, .day = day, .hour = hour, .minute = minute}.toUnixSeconds();
    };
    ScreenLevel game;
    game.enter(ScreenLevel::easy());
    for (const auto& [lost, due] : {std::pair{at(10, 19, 30), at(10, 19, 40)},
                                    {at(10, 21, 0), at(11, 8, 0)},
                                    {at(12, 3, 0), at(12, 8, 0)},
                                    {at(12, 8, 20), at(12, 8, 30)}}) {
        // Full lives and an empty stamp give each row a fresh start; otherwise the refill from the
        // row before would move the time.
        playerData().setHeartNum(5);
        playerData().setHeartTime("0");
        WallClock::set(static_cast<double>(lost));
        subtractHeart();
        EXPECT_EQ(localNotifications().pending().back().dueAt, due);
    }
    // A second loss counts from the refill that is running.
    WallClock::advance(240);
    // The first life was lost at 8:20 and the second at 8:24. Two refills of ten minutes from 8:20
    // end at 8:40, where counting from the second loss would give 8:44.
    subtractHeart();
    EXPECT_EQ(localNotifications().pending().back().dueAt, at(12, 8, 40));

    // A stamp far ahead of the clock counts as now, so the notice comes when the lives do.
    playerData().setHeartNum(1);
    playerData().setHeartTime("999999999999");
    subtractHeart();
    // The last life goes at 8:24, so five are missing, and five times ten minutes later it is
    // 9:14.
    EXPECT_EQ(localNotifications().pending().back().dueAt, at(12, 9, 14));
}

// Three seconds are more than the buttons take without an advertisement, so their absence is due
// to the card. Closing it lets them come, after a win and after a loss alike.
TEST(ResultButtons, WaitForTheAdvertisement) {
    for (const bool won : {true, false}) {
        ScreenLevel game;
        settings().ads = "local";
        game.play(won ? ScreenLevel::easy() : ScreenLevel::hopeless());
        if (!won) game.tap("buyMoreCanel");
        game.until("AdCard");
        game.wait(3);
        EXPECT_FALSE(game.shown("ButtonGroup"));
        game.script("tap CloseAd\nuntil ButtonGroup");
    }
}

TEST(ResultButtons, ComeEvenWhenTheVideoFails) {
    ScreenLevel game;
    settings().ads = "local";
    settings().adsFail = true;
    game.play(ScreenLevel::hopeless());
    game.tap("buyMoreCanel");
    // Set by hand so that the loss tries to show a video, which then fails. The failure must both
    // let the buttons come and take back the mark that a video is ready.
    ads()._DefaultAdReady = true;
    game.until("ButtonGroup");
    EXPECT_FALSE(ads().isVideoDefaultAdReady());
}

}  // namespace
}  // namespace crumb
