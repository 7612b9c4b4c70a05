/*
 * Drives the game's sound and compares what Audio lists as played, whether the music source is
 * going and which sound buttons are shown. The Sound tests build a small scene of their own
 * through open(); the SoundButtons tests play a real level, where the buttons and the pause panel
 * have to agree. The lengths of the waits matter, since they decide whether an entry's rest is
 * over or the music watch has looked again.
 */
#include "sound/audio_player.h"

#include <set>

#include "level_rules/level_file.h"
#include "level_screen/screen_level.h"
#include "platform/scene/camera.h"
#include "platform/widgets/button.h"
#include "player_data/game_data_manager.h"
#include "sound/fx_toggle.h"
#include "support/logged.h"
#include "support/played_game.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void addSoundButtons(Node& scene) {
    Node& buttons = addInterface(scene).addChild("Sound Buttons");
    buttons.add<FXToggle>();
    for (int i = 0; i < 4; ++i) {
        // Buttons 0 and 1 lie on one spot and 2 and 3 on another, as just one of each pair is
        // meant to be shown at a time.
        Node& button = buttons.addChild(FXToggle::kButtonNames.at(i)).at(i < 2 ? -50 : 50, 0);
        button.add<Button>(Vec2{50});
        // The index picks both the name and the type, so kButtonNames and soundButtonType must
        // keep the same order.
        button.add<FXTracker>(static_cast<soundButtonType>(i));
    }
}

class Sound : public testing::Test {
protected:
    // Loads a fresh scene, so the reference it returns belongs to that scene. The tune choice is
    // pinned to Boss, which keeps level goals out of these tests.
    AudioPlayer& open(std::vector<std::string> tunes = {}) {
        game.loadScene([tunes](Node& scene) {
            AudioPlayer::addTo(scene.addChild("GameManagerPanel"), tunes).chooseTune = [] { return LevelTune::Boss; };
            addSoundButtons(scene);
        });
        return game.the<AudioPlayer>();
    }

    PlayedGame game;
};

TEST_F(Sound, AnEntryRestsForATenthOfAGameSecond) {
    AudioPlayer& sounds = open();
    sounds.bombSoundFx.play();
    sounds.PetSounds[10].play();
    // Half of the tenth has gone, so the second bomb is dropped. The pet sounds count from 0 in
    // the array but from 1 in their names, hence "pet_11" for index 10.
    game.wait(0.05F);
    sounds.bombSoundFx.play();
    EXPECT_THAT(Audio::played(), ElementsAre("bombSoundFx", "pet_11"));

    // With the scale at 0 a whole second of waiting adds no game time, so the rest stands at 0.05
    // and is over only after the further 0.1.
    gameTime().scale = 0;
    game.wait(1);
    EXPECT_FALSE(sounds.bombSoundFx.canPlay());
    gameTime().scale = 1;
    game.wait(0.1F);
    sounds.bombSoundFx.play();
    EXPECT_THAT(Audio::played(), ElementsAre("bombSoundFx", "pet_11", "bombSoundFx"));
}

TEST_F(Sound, TheDropIsPlayedInTakesThatShareOneRest) {
    AudioPlayer& sounds = open();
    // The second play of each pass falls into the rest begun by the first, whichever take that
    // was, and 0.11 s outlasts the rest: 60 calls give 30 sounds.
    for (int i = 0; i < 30; ++i) {
        sounds.DropSoundFx.play();
        sounds.DropSoundFx.play();
        game.wait(0.11F);
    }
    const std::set<std::string> takes{Audio::played().begin(), Audio::played().end()};
    EXPECT_EQ(Audio::played().size(), 30);
    EXPECT_THAT(takes, ElementsAre("DropSoundFx", "DropSoundFx_2", "DropSoundFx_3"));
}

TEST_F(Sound, EitherSwitchSilencesAtOnceAndStartsNoRest) {
    AudioPlayer& sounds = open();
    playerData().ChangeSoundState(false);
    sounds.button_click.play();
    playerData().ChangeSoundState(true);
    sounds.toggleFX();
    sounds.button_click.play();
    EXPECT_THAT(Audio::played(), IsEmpty());

    // No time has passed since the silenced plays, so this one would be swallowed if either of
    // them had begun a rest.
    sounds.toggleFX();
    sounds.button_click.play();
    EXPECT_THAT(Audio::played(), ElementsAre("button_click"));
}

TEST_F(Sound, TheWatchKeepsMusicGoingUnlessItIsSwitchedOff) {
    playerData().ChangeMusicState(false);
    AudioPlayer& sounds = open({music::kMap});
    AudioSource& source = *sounds.bgmPlayer;
    game.wait(2);
    // The tune is put in place even with the music off; it just isn't started.
    EXPECT_EQ(source.clip(), music::kMap);
    EXPECT_FALSE(source.isPlaying());

    playerData().ChangeMusicState(true);
    game.wait(1.1F);
    EXPECT_TRUE(source.isPlaying());

    // The watch starts the list's first tune as it stands when it looks, so the replacement is
    // heard instead of the paused tune.
    sounds.bgm[0] = music::kSpin;
    source.pause();
    game.wait(1.1F);
    EXPECT_THAT(Audio::played(), ElementsAre(music::kMap, music::kSpin));

    // Three seconds leave the watch time to look again, and it must respect this switch although
    // the saved music setting is still on.
    sounds.toggleBGM();
    game.wait(3);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, ALevelGetsTheTuneOfItsFirstKind) {
    EXPECT_EQ(open(music::levelTunes()).bgmPlayer->clip(), "music_level_3");

    LevelTarget goals;
    // The flags are never cleared, so each pass adds a stronger kind to the weaker ones. On the
    // third, specials, treasure and monsters are all set and Monsters must win.
    const std::pair<bool*, LevelTune> weakestFirst[]{
        {&goals.isCollectSpecialHV, LevelTune::Specials},
        {&goals.isTreasureGame, LevelTune::Treasure},
        {&goals.isUpMonsterGame, LevelTune::Monsters},
        {&goals.isAttackBearGame, LevelTune::BearAttack},
        {&goals.isBossGame, LevelTune::Boss},
    };
    for (const auto& [kind, tune] : weakestFirst) {
        *kind = true;
        EXPECT_EQ(tuneFor(goals), tune);
    }
}

// Both halves are needed: a pair with both buttons shown, or neither, fails.
bool showsOnly(const PlayedGame& game, std::string_view shown, std::string_view hidden) {
    return game.shown(std::string{shown}) && game.shown(std::string{hidden}) == nullptr;
}

TEST(SoundButtons, SwitchThisLevelOnlyAndAgreeWithThePausePanel) {
    // Each row gives a way to pause, the tap that goes on from it and whether effects are on
    // afterwards. They are switched off before the pause, so only the row that works the panel's
    // own sound switch brings them back.
    const struct {
        const char* pause;
        std::function<void(ScreenLevel&)> pausing;
        const char* resume;
        bool effectsAfter;
    } cases[] = {
        {"the pause button", [](ScreenLevel& game) { game.script("tap showPausePanel"); }, "tap hidePausePanel", false},
        {"the back key", [](ScreenLevel& game) { game.back(); }, "tap hideAllGUI", false},
        {"minimising",
         [](ScreenLevel& game) {
             // Coming back to the app must not resume the level by itself: a step later the pause
             // panel is there to be closed by the row's tap.
             game.setPaused(true);
             game.setPaused(false);
             game.step();
         },
         "tap hidePausePanel", false},
        {"the panel's sound switch off and on",
         [](ScreenLevel& game) { game.script("tap showPausePanel\ntap ToggleSoundOnClick\ntap ToggleSoundOnClick"); },
         "tap hidePausePanel", true},
        {"asking to leave", [](ScreenLevel& game) { game.script("tap showPausePanel\ntap ExitButton"); },
         "tap ExitPanelClose", false},
    };
    for (const auto& [pause, pausing, resume, effectsAfter] : cases) {
        SCOPED_TRACE(pause);
        ScreenLevel game;
        game.open(ScreenLevel::hopeless(9));
        const AudioPlayer& audio = sounds();
        game.wait(1.1F);
        ASSERT_TRUE(audio.bgmPlayer->isPlaying());
        game.script("tap FX Button on\ntap Music Button on");
        EXPECT_FALSE(audio.enableSoundFX || audio.bgmPlayer->isPlaying());
        EXPECT_TRUE(showsOnly(game, "FX Button off", "FX Button on"));
        // Music goes back on while effects stay off, so a pause that mixed up the two switches
        // would show.
        game.script("tap Music Button off");

        pausing(game);
        // Like the pause panel's switch, it says what the music will do once play goes on.
        EXPECT_TRUE(showsOnly(game, "Music Button on", "Music Button off"));

        game.script(resume);
        EXPECT_TRUE(audio.bgmPlayer->isPlaying());
        EXPECT_TRUE(showsOnly(game, "Music Button on", "Music Button off"));
        EXPECT_EQ(audio.enableSoundFX, effectsAfter);
        EXPECT_EQ(game.shown("FX Button on") != nullptr, effectsAfter);
        // The level's buttons leave the saved settings alone, and the row that flips the panel's
        // switch flips it twice.
        EXPECT_TRUE(playerData().SoundState() && playerData().MusicState());
    }
}

TEST(SoundButtons, FollowThePausePanelsMusicSwitch) {
    ScreenLevel game;
    game.open(ScreenLevel::hopeless(9));
    game.wait(1.1F);
    game.script("tap showPausePanel\ntap ToggleBGMOnClick");
    EXPECT_TRUE(showsOnly(game, "Music Button off", "Music Button on"));
    game.script("tap hidePausePanel");
    // Going on must not bring back music that was switched off during the pause.
    EXPECT_TRUE(showsOnly(game, "Music Button off", "Music Button on"));
    EXPECT_FALSE(sounds().bgmPlayer->isPlaying());
    game.script("tap showPausePanel\ntap ToggleBGMOnClick");
    EXPECT_TRUE(showsOnly(game, "Music Button on", "Music Button off"));
    game.script("tap hidePausePanel");
    EXPECT_TRUE(sounds().bgmPlayer->isPlaying());
    EXPECT_TRUE(showsOnly(game, "Music Button on", "Music Button off"));
}

TEST(SoundButtons, WithTheSavedMusicOffTheMusicButtonSaysSoAndStartsIt) {
    ScreenLevel game;
    // Saved before the level opens, so the level starts silent. The button then starts the music
    // for this level while the saved setting stays off.
    playerData().ChangeMusicState(false);
    game.open(ScreenLevel::hopeless(9));
    game.wait(1.1F);
    EXPECT_TRUE(showsOnly(game, "Music Button off", "Music Button on"));
    game.script("tap Music Button off");
    EXPECT_TRUE(sounds().bgmPlayer->isPlaying());
    EXPECT_TRUE(showsOnly(game, "Music Button on", "Music Button off"));
    EXPECT_FALSE(playerData().MusicState());
}

TEST_F(Sound, MissingPartsAreLoggedAndHarmless) {
    // Has to exist before the scene is built, or messages logged during loading would be missed.
    const Logged logged;
    game.loadScene([](Node& scene) {
        // The player is added bare instead of through addTo, so it lacks the parts that open()
        // gives it.
        scene.addChild("mute").add<AudioPlayer>().bgm = {music::kMap};
        addSoundButtons(scene);
    });
    game.the<AudioPlayer>().button_click.play();
    game.tap("FX Button off");
    EXPECT_THAT(Audio::played(), IsEmpty());
    EXPECT_THAT(logged.text(), testing::HasSubstr("audio source reference is null"));
    EXPECT_THAT(logged.text(), testing::HasSubstr("Cannot find game manager script!"));
}

}  // namespace
}  // namespace crumb
