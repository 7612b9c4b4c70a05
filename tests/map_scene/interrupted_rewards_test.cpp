// The map's rewards when the player does something at an awkward moment.
#include "level_screen/result/result_save.h"
#include "map_scene/map_test_support.h"
#include "map_scene/rewards/lucky_wheel.h"
#include "platform/ads/ad_stage.h"
#include "player_data/guide_type_data.h"
#include "player_data/mission_countdown.h"
#include "sound/audio_player.h"
#include "sound/music.h"

namespace crumb {
namespace {

constexpr int kDaySeconds = 86400;

TEST(Milestones, TheBannerGoesWithThePopupHoweverItGoes) {
    // One way for the popup to disappear. `leave` runs while the banner is showing and must end
    // with the popup gone.
    struct Way {
        const char* name;
        bool afterALevel;  ///< As after a level's "Restart": the map reopens its play popup a second after it opens.
        std::function<void(PlayedGame&)> leave;
    };
    const std::vector<Way> ways{{"close button", false, [](PlayedGame& game) { game.tap("CLoseLayer"); }},
                                {"back key", false, [](PlayedGame& game) { game.back(); }},
                                {"scene change", false, [](PlayedGame& game) { game.script("level 1\nwait 1"); }},
                                {"play popup", true, [](PlayedGame& game) {
                                     // The play popup opens by itself here and has to take the
                                     // place of PanelSnowMission.
                                     game.until("PanelPlay");
                                     EXPECT_FALSE(Driver::shown("PanelSnowMission"));
                                     game.script("tap PlayGame\nwait 2");
                                 }}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        PlayedGame game;
        settings().ads = "local";
        Prefs::setInt("MathThree_Level_Name", 1);
        // The flag is global, so it is written in each round, false as well as true.
        Commondata::isGotoPlayPanel = way.afterALevel;
        // Half a second is short of the second after which the play popup opens, so the banner is
        // seen first.
        game.script("scene map\ntap SnowPanelShow\nwait 0.5");
        EXPECT_TRUE(adStage().banner);
        way.leave(game);
        EXPECT_FALSE(adStage().banner);
    }
}

// Saves the state in which the map has the spin guide to show. Call it before the map is loaded.
void presetSpinGuide() {
    presetFrontier(5);
    Prefs::setInt("MathThree_Level_Name", 5);
}

TEST(MapGuides, TheSpinGuideIsSavedInTheFrameThatItsPopupOpens) {
    PlayedGame game;
    presetSpinGuide();
    // Killed at once.
    game.script("scene map\ntap luckyPanelShow");
    // No wait comes before the restart, so the guide must already be saved when the tap returns.
    game.restart();
    game.script("scene map\nwait 1.5");
    EXPECT_FALSE(game.showsText(GuideTypeData::guideselectl_label.front()));
}

TEST(MapGuides, ASpinCutShortUnderTheGuideIsTheDaysOnlyFreeOne) {
    PlayedGame game;
    presetSpinGuide();
    game.script("scene map\ntap luckyPanelShow\ntap LuckySpinBtn\nwait 0.3");
    // After 0.3 seconds nothing has been paid out, so the restart cuts the spin off before its
    // gain.
    EXPECT_EQ(savedGains(), Purse{});
    game.restart();
    game.script("scene map\nwait 6\ntap luckyPanelShow");
    EXPECT_EQ(LuckyWheel::price(), 1000) << "the day's free spin was given again";
}

TEST(LuckyWheel, TheBackKeyBringsBackTheMapsTune) {
    PlayedGame game;
    game.script("scene map\ntap luckyPanelShow\nwait 1");
    auto& audio = game.the<AudioPlayer>();
    EXPECT_EQ(audio.bgm.front(), music::kSpin);
    game.back();
    // Leaves time for the change of tune, after which the volume must be back at 1.
    game.wait(1.5F);
    EXPECT_EQ(audio.bgm.front(), music::kMap);
    EXPECT_EQ(audio.bgmPlayer->volume(), 1);
    EXPECT_FALSE(Driver::shown("PanelLucky"));
}

/// Mission `mission` was open once, and its countdown ran out while the game was closed.
void presetRunOutCountdown(int mission) {
    // The countdown lasts one day, so a stamp two days back ran out a day ago.
    Prefs::setString(missionCountdownKey(mission), std::to_string(missionClockSeconds() - 2 * kDaySeconds));
}

TEST(Missions, AFreeUnlockGetsAFreshDay) {
    struct Case {
        const char* way;
        int mission;
    };
    // Mission 6 is unlocked by winning a level, mission 3 by the days that have passed.
    for (const Case& c : {Case{"by its win", 6}, {"by its day", 3}}) {
        SCOPED_TRACE(c.way);
        PlayedGame game;
        // A tick is 100 nanoseconds: 10,000,000 a second times 86,400 seconds.
        constexpr std::int64_t kTicksADay = 864'000'000'000;
        // Puts the start of the missions as many days back as the mission's number. The extra 100
        // ticks make sure that the last of those days is complete.
        Prefs::setString("MissionData", std::to_string(WallClock::localTicks() - c.mission * kTicksADay - 100));
        // Below the mission's level, so that its countdown shows.
        presetFrontier(c.mission == 6 ? 58 : 30);
        // Leaves an old stamp behind, which the unlock has to replace. If it were kept, the
        // mission would be locked again as soon as its card looked at the countdown.
        presetRunOutCountdown(c.mission);
        game.step();
        // With the frontier at 58, level 57 is the one just won.
        if (c.mission == 6) MissionUpdata(57);
        game.script("scene map\ntap CookiePanelShow\nwait 2");
        EXPECT_EQ(GameData::MissionLockOrNot[c.mission], 1) << "taken back the moment its card showed";
        // More than 86,390 seconds must be left; the ten seconds allow for the time played since
        // the unlock.
        EXPECT_GT(missionSecondsLeft(c.mission), kDaySeconds - 10);
    }
}

}  // namespace
}  // namespace crumb
