/*
 * Plays effects through one source and music through another, or both through one when only one is
 * found. An effect must pass its cool-down and both sound switches before it reaches the source.
 * Music is kept going by a routine that onCreate starts: it looks at the source at intervals and
 * calls loadBGM when nothing is playing.
 */
#include "sound/audio_player.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

constexpr float kCoolDownSeconds = 0.1F;
constexpr float kMusicWatchSeconds = 1;
/// Of a take's level, 2 dB at the most.
constexpr float kQuietestTake = 0.8F;

}  // namespace

// The cool-down starts only after a clip has gone to the source, so a call refused by a switch
// does not delay the next one.
void AudioPlayer::customAudio::play_withoutGM(const AudioPlayer& audioPlayer) {
    if (audioClip.empty() || !canPlay() || !audioPlayer.player) return;
    if (!audioPlayer.enableSoundFX || !playerData().SoundState()) return;
    if (takes_ > 1) {
        // Take 1 has the bare name, so an entry "DropSoundFx" with three takes plays DropSoundFx,
        // DropSoundFx_2 or DropSoundFx_3.
        const int take = effectRandom().range(1, takes_ + 1);
        const std::string clip = take == 1 ? audioClip : fmt::format("{}_{}", audioClip, take);
        audioPlayer.player->playOneShot(clip, effectRandom().between(kQuietestTake, 1));
    } else {
        audioPlayer.player->playOneShot(audioClip);
    }
    coolDown(kCoolDownSeconds);
}

// An entry starts with a ready time of 0, so its first play does not wait. After a play at 5 s it
// stays silent until about 5.1 s.
bool AudioPlayer::customAudio::canPlay() const {
    return gameTime().now >= readyAt_;
}

void AudioPlayer::customAudio::coolDown(float timer) {
    readyAt_ = gameTime().now + timer;
}

AudioPlayer& AudioPlayer::addTo(Node& node, std::vector<std::string> tunes) {
    AudioPlayer* added = nullptr;
    world().build([&] {
        added = &node.add<AudioPlayer>();
        added->bgm = std::move(tunes);
        added->player = node.addChild("AudioSource").add<AudioSource>();
        added->bgmPlayer = node.addChild("bgmPlayer").add<AudioSource>();
        added->bgmPlayer->loop = true;
    });
    return *added;
}

void AudioPlayer::onCreate() {
    if (!player) {
        if (const Node* named = world().find("AudioSource")) player = named->get<AudioSource>();
    }
    // Without a source of its own the music shares the one for effects.
    if (!bgmPlayer) bgmPlayer = player;
    if (!player) logError("audio source reference is null. Fix the AudioPlayer script reference !");
    if (!bgmPlayer) logError("bgm audio source reference is null. Fix the AudioPlayer script reference !");
    start(playNextBGM());
}

Routine AudioPlayer::playNextBGM() {
    while (true) {
        // With the saved switch off, loadBGM sets the clip but does not play it, so this asks
        // again every second and the music starts soon after the switch goes on.
        if (enableMusic && bgmPlayer && !bgmPlayer->isPlaying()) loadBGM();
        co_await seconds(kMusicWatchSeconds);
    }
}

void AudioPlayer::loadBGM() {
    if (!bgmPlayer || bgm.empty()) return;
    // A single clip is always index 0. In a longer list the tune is the index, so Boss picks the
    // third clip; a list too short for the chosen tune makes at() throw.
    const LevelTune tune = bgm.size() > 1 && chooseTune ? chooseTune() : LevelTune::Plain;
    bgmPlayer->setClip(bgm.at(static_cast<std::size_t>(tune)));
    if (enableMusic && playerData().MusicState()) bgmPlayer->play();
}

void AudioPlayer::toggleBGM() {
    if (!bgmPlayer) return;
    // Goes by what is heard, not by the old flag. The flag must drop along with a pause, or
    // playNextBGM would find the source silent and start it again.
    enableMusic = !bgmPlayer->isPlaying();
    if (enableMusic) {
        bgmPlayer->play();
    } else {
        bgmPlayer->pause();
    }
}

// Gives cheer_1 to cheer_4 for "cheer_" and 4, and nothing for 0. It runs while the player's
// members are still being initialised, so it may use only the player's address.
std::vector<AudioPlayer::customAudio> AudioPlayer::numbered(std::string_view prefix, int count) {
    std::vector<customAudio> entries;
    for (int number = 1; number <= count; ++number) entries.emplace_back(*this, fmt::format("{}{}", prefix, number));
    return entries;
}

}  // namespace crumb
