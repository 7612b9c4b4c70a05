#include "sound/audio_player.h"

#include "level_rules/level_file.h"
#include "platform/scene/camera.h"
#include "platform/widgets/button.h"
#include "player_data/game_data_manager.h"
#include "sound/fx_toggle.h"
#include "support/logged.h"
#include "support/played_game.h"
#include "support/test_level.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void addSoundButtons(Node& scene) {
    Node& buttons = addInterface(scene).addChild("Sound Buttons");
    buttons.add<FXToggle>();
    for (int i = 0; i < 4; ++i) {
        Node& button = buttons.addChild(FXToggle::kButtonNames.at(i)).at(i < 2 ? -50 : 50, 0);
        button.add<Button>(Vec2{50});
        button.add<FXTracker>(static_cast<soundButtonType>(i));
    }
}

class Sound : public testing::Test {
protected:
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
    game.wait(0.05F);
    sounds.bombSoundFx.play();
    EXPECT_THAT(Audio::played(), ElementsAre("bombSoundFx", "pet_11"));

    gameTime().scale = 0;
    game.wait(1);
    EXPECT_FALSE(sounds.bombSoundFx.canPlay());
    gameTime().scale = 1;
    game.wait(0.1F);
    sounds.bombSoundFx.play();
    EXPECT_THAT(Audio::played(), ElementsAre("bombSoundFx", "pet_11", "bombSoundFx"));
}

TEST_F(Sound, EitherSwitchSilencesAtOnceAndStartsNoRest) {
    AudioPlayer& sounds = open();
    playerData().ChangeSoundState(false);
    sounds.button_click.play();
    playerData().ChangeSoundState(true);
    sounds.toggleFX();
    sounds.button_click.play();
    EXPECT_THAT(Audio::played(), IsEmpty());

    sounds.toggleFX();
    sounds.button_click.play();
    EXPECT_THAT(Audio::played(), ElementsAre("button_click"));
}

TEST_F(Sound, TheWatchKeepsMusicGoingUnlessItIsSwitchedOff) {
    playerData().ChangeMusicState(false);
    AudioPlayer& sounds = open({music::kMap});
    AudioSource& source = *sounds.bgmPlayer;
    game.wait(2);
    EXPECT_EQ(source.clip(), music::kMap);
    EXPECT_FALSE(source.isPlaying());

    playerData().ChangeMusicState(true);
    game.wait(1.1F);
    EXPECT_TRUE(source.isPlaying());

    sounds.bgm[0] = music::kSpin;
    source.pause();
    game.wait(1.1F);
    EXPECT_THAT(Audio::played(), ElementsAre(music::kMap, music::kSpin));

    sounds.toggleBGM();
    game.wait(3);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, ALevelGetsTheTuneOfItsFirstKind) {
    EXPECT_EQ(open(music::levelTunes()).bgmPlayer->clip(), "music_level_3");

    LevelTarget goals;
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

TEST(SoundButtons, SwitchThisLevelOnlyAndFollowThePausePanel) {
    TestLevel level{"b y g r"};
    const AudioPlayer& sounds = PlayedGame::the<AudioPlayer>();
    const auto shows = [&level](std::string_view on, std::string_view off) {
        return level.shown(std::string{on}) && !level.shown(std::string{off});
    };
    level.wait(1.1F);
    ASSERT_TRUE(sounds.bgmPlayer->isPlaying());
    level.tap("FX Button on");
    level.tap("Music Button on");
    EXPECT_FALSE(sounds.enableSoundFX || sounds.bgmPlayer->isPlaying());
    EXPECT_TRUE(shows("FX Button off", "FX Button on") && shows("Music Button off", "Music Button on"));
    EXPECT_TRUE(playerData().SoundState() && playerData().MusicState());

    // Closing the pause panel starts the music again, and the button says so.
    level.tap("showPausePanel");
    level.tap("hidePausePanel");
    EXPECT_TRUE(sounds.bgmPlayer->isPlaying());
    EXPECT_TRUE(shows("Music Button on", "Music Button off"));

    level.tap("FX Button off");
    EXPECT_TRUE(sounds.enableSoundFX);
    EXPECT_TRUE(shows("FX Button on", "FX Button off"));
}

TEST(SoundButtons, WithTheSavedMusicOffTheMusicButtonSaysSoAndStartsIt) {
    TestLevel level{"b y g r", {.prepare = [] { playerData().ChangeMusicState(false); }}};
    const AudioPlayer& sounds = PlayedGame::the<AudioPlayer>();
    level.wait(1.1F);
    EXPECT_TRUE(level.shown("Music Button off") && !level.shown("Music Button on"));
    level.tap("Music Button off");
    EXPECT_TRUE(sounds.bgmPlayer->isPlaying());
    EXPECT_TRUE(level.shown("Music Button on") && !level.shown("Music Button off"));
    EXPECT_FALSE(playerData().MusicState());
}

TEST_F(Sound, MissingPartsAreLoggedAndHarmless) {
    const Logged logged;
    game.loadScene([](Node& scene) {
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
