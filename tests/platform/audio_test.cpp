/*
 * Runs one sequence of plays, pauses and clip changes against the silent driver and against a
 * failing one, and expects the same answers from the source.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "stage.h"

namespace crumb {
namespace {

/// The parameter is the sound driver: SDL's silent one, or one that does not exist.
class Sources : public Stage, public testing::WithParamInterface<const char*> {
protected:
    Sources() {
        // SDL reads this variable when it opens the audio, so it has to be set before the mixer
        // opens.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        mixer().open();
    }
};

TEST_P(Sources, BehaveAlikeWithAndWithoutASoundDevice) {
    auto& music = addNode().add<AudioSource>();
    music.play();
    EXPECT_FALSE(music.isPlaying());

    music.setClip("music_map");
    music.play();
    music.playOneShot("button_click");
    EXPECT_TRUE(music.isPlaying());
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    music.play();
    // Setting the clip already in use lets it play on; another clip stops it.
    music.setClip("music_map");
    EXPECT_TRUE(music.isPlaying());
    music.setClip("music_menu");
    EXPECT_FALSE(music.isPlaying());

    music.play();
    music.node().destroy();
    frames();
    EXPECT_EQ(mixer().streamOwner(), nullptr);
    const bool heard = std::string{GetParam()} == "dummy";
    EXPECT_EQ(Audio::played(), (heard ? Notes{} : Notes{"music_map", "button_click", "music_menu"}));

    auto& effects = addNode().add<AudioSource>();
    effects.playOneShot("no_such_sound");
    effects.playOneShot("no_such_sound");
    // The sound was asked for twice but is reported once.
    EXPECT_THAT(missingAssets(), testing::ElementsAre("sound \"no_such_sound\""));
}

INSTANTIATE_TEST_SUITE_P(Audio, Sources, testing::Values("dummy", "none"), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace crumb
