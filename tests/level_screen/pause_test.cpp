// Pausing, the sound switches, and leaving a level.
#include "level_screen/screen_level.h"
#include "platform/notifications/local_notifications.h"

namespace crumb {
namespace {

// Each pair is a way into the pause and a way out of it. In the second the back key is pressed
// twice, which shows that a further press does not end the pause.
TEST(Pause, StopsTheClockAndTheBoardUntilAnyWayOutIsTaken) {
    ScreenLevel game;
    LevelFile level = ScreenLevel::hopeless(9);
    // A timed level, so that timeKeeper is a clock that can be seen to stop and to go on.
    level.target.isTimerGame = true;
    game.open(level);
    for (const auto& [in, out] : {std::pair{"tap showPausePanel", "tap hidePausePanel"},
                                  {"back\nback", "tap hideAllGUI"},
                                  {"tap showPausePanel", "tap ExitButton\ntap ExitPanelClose"}}) {
        game.script(in);
        // Read once the pause has begun; five seconds later it must be exactly the same.
        const float played = wc().timeKeeper;
        game.wait(5);
        EXPECT_EQ(wc().timeKeeper, played);
        EXPECT_FALSE(gm().takesInput());
        EXPECT_FALSE(sounds().bgmPlayer->isPlaying());

        game.script(out);
        game.wait(2);
        EXPECT_GT(wc().timeKeeper, played) << out;
        EXPECT_TRUE(gm().takesInput());
        EXPECT_TRUE(sounds().bgmPlayer->isPlaying());
    }
    // Three pauses have gone by, and one swap still counts as one move.
    game.move();
    game.script("settle");
    EXPECT_EQ(gm().moves, 1);
}

// While minimised the game runs at one frame a second and goes back to 45 on return. The pause
// panel then waits for the player, so it has to be closed before the swap.
TEST(Pause, MinimisingPausesOnlyALevelInPlay) {
    ScreenLevel game;
    game.open(ScreenLevel::easy());
    game.setPaused(true);
    EXPECT_EQ(gameTime().targetFrameRate, 1);
    game.setPaused(false);
    EXPECT_EQ(gameTime().targetFrameRate, 45);
    game.script("tap hidePausePanel\nswap 3 0 2 0\nuntil GameWinPanel");

    // The same again on the win panel, where no pause may begin: one left behind would have no
    // panel to end it.
    game.setPaused(true);
    game.setPaused(false);
    game.back();
    EXPECT_FALSE(Commondata::pause);
}

// Two taps bring the music switch back to on, yet nothing plays while the panel is open. A third
// turns it off, so closing the panel must not start it either.
TEST(Pause, TheSwitchesAreSavedAndMusicWaitsForThePanelToClose) {
    ScreenLevel game;
    game.open(ScreenLevel::easy());
    game.script("tap showPausePanel\ntap ToggleBGMOnClick\ntap ToggleBGMOnClick");
    EXPECT_FALSE(sounds().bgmPlayer->isPlaying());
    game.script("tap ToggleBGMOnClick\ntap ToggleSoundOnClick\ntap hidePausePanel\nwait 3");
    EXPECT_EQ(game.timesPlayed(sounds().button_click_select), 4);
    EXPECT_FALSE(sounds().bgmPlayer->isPlaying());

    // A new start has to read both switches from the save, where they were left off.
    game.restart();
    game.open(ScreenLevel::easy());
    EXPECT_TRUE(game.gum().BGMButtons.whileOff->activeSelf());
    EXPECT_TRUE(game.gum().SoundButtons.whileOff->activeSelf());
    game.script("tap showPausePanel\ntap ToggleBGMOnClick\ntap hidePausePanel");
    EXPECT_TRUE(sounds().bgmPlayer->isPlaying());
}

// The time scale and the pause flag are shared by the whole game, so leaving must reset them or
// the map would stand still. The life lost, 5 to 4, also schedules one notification.
TEST(Pause, LeavingCostsALifeAndLetsTheClockRunAgain) {
    ScreenLevel game;
    game.open(ScreenLevel::easy());
    game.script("tap showPausePanel\ntap ExitButton\ntap ExitGame\nwait 0.1");
    EXPECT_EQ(world().sceneName(), "map");
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_FALSE(Commondata::pause);
    EXPECT_EQ(playerData().getHeartNum(), 4);
    EXPECT_EQ(localNotifications().pending().size(), 1U);
}

// The back key does not answer the question. Closing it goes straight back to play and not to the
// pause panel, which is why that is opened again to see its texts return.
TEST(Pause, TheQuestionBeforeLeavingHidesThePanelBeneathIt) {
    ScreenLevel game;
    game.open(ScreenLevel::easy());
    game.script("tap showPausePanel\ntap ExitButton");
    EXPECT_TRUE(game.showsText("Leave the level?"));
    EXPECT_FALSE(game.showsText("Paused") || game.showsText("Resume"));
    game.back();
    EXPECT_TRUE(game.showsText("Leave the level?"));
    game.script("tap ExitPanelClose\ntap showPausePanel");
    EXPECT_TRUE(game.showsText("Paused"));
    EXPECT_FALSE(game.showsText("Leave the level?"));
}

TEST(Pause, TheQuestionBeforeLeavingSaysWhetherALifeGoes) {
    ScreenLevel game;
    game.open(ScreenLevel::easy());
    game.script("tap showPausePanel\ntap ExitButton");
    EXPECT_EQ(game.textOf("warning"), "You will lose a life.");
    EXPECT_TRUE(game.shown("heart"));
    game.script("tap ExitPanelClose");

    // From the moment the goal is met the answer changes: the win is kept, the other heart is
    // shown, and leaving keeps all 5 lives.
    game.move();
    game.until("targetCompleted");
    game.script("tap showPausePanel\ntap ExitButton");
    EXPECT_EQ(game.textOf("warning"), "Your win is kept.");
    EXPECT_FALSE(game.shown("heart"));
    EXPECT_TRUE(game.shown("keptHeart"));
    game.script("tap ExitGame\nwait 0.1");
    EXPECT_EQ(playerData().getHeartNum(), 5);
}

}  // namespace
}  // namespace crumb
