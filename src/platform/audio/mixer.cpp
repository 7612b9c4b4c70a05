#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/assets/asset_folder.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"

namespace crumb {
namespace {
namespace fs = std::filesystem;

constexpr int kSampleRate = 44100;
/// 46 ms. Half of it would wake the sound thread so often that a paused game took more than 1% of a core.
constexpr int kBufferFrames = 2048;
constexpr int kEffectsAtOnce = 24;
constexpr std::ptrdiff_t kNotesKept = 1000;

std::set<std::string, std::less<>> listClips() {
    std::set<std::string, std::less<>> clips;
    std::error_code noFolder;
    for (const auto& file : fs::directory_iterator{assetFolder() / "sound", noFolder}) {
        if (file.path().extension() == ".ogg") clips.insert(file.path().stem());
    }
    return clips;
}

bool isPlayable(std::string_view clip) {
    static const auto kClips = listClips();
    if (kClips.contains(clip)) return true;
    if (!clip.empty()) reportMissingAsset("sound", clip);
    return false;
}

fs::path fileOf(std::string_view clip) {
    return assetFolder() / "sound" / (std::string{clip} + ".ogg");
}

int level(float volume) {
    return static_cast<int>(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME);
}

}  // namespace

struct Mixer::Device {
    using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    /// Decoded on first use, and kept.
    std::map<std::string, Effect, std::less<>> effects;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};

    Mix_Chunk* effect(std::string_view clip) {
        auto found = effects.find(clip);
        if (found == effects.end()) {
            found = effects.emplace(clip, Effect{Mix_LoadWAV(fileOf(clip).c_str()), Mix_FreeChunk}).first;
        }
        return found->second.get();
    }
};

Mixer::Mixer() = default;

Mixer::~Mixer() {
    if (!device_) return;
    device_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::open() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        logWarning("There is no sound device, so the game is silent: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kEffectsAtOnce);
    device_ = std::make_unique<Device>();
    if (isStreamWanted()) startStream(*streamOwner_);
}

void Mixer::playEffect(std::string_view clip, float volume) {
    if (!isPlayable(clip) || suspended_) return;
    if (!device_) return note(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    Mix_Volume(channel, level(volume * volume_));
    Mix_PlayChannel(channel, device_->effect(clip), 0);
}

void Mixer::startStream(const AudioSource& source) {
    if (!isPlayable(source.clip())) return;
    stopStream();
    streamOwner_ = &source;
    if (!device_) return note(source.clip());
    device_->stream.reset(Mix_LoadMUS(fileOf(source.clip()).c_str()));
    refreshStreamVolume();
    Mix_PlayMusic(device_->stream.get(), source.loop ? -1 : 1);
    refreshPauses();
}

void Mixer::stopStream() {
    streamOwner_ = nullptr;
    streamPaused_ = false;
    if (device_) device_->stream.reset();
}

void Mixer::pauseStream(bool paused) {
    streamPaused_ = paused;
    refreshPauses();
}

bool Mixer::isStreamPlaying() const {
    return isStreamWanted() && (!device_ || Mix_PlayingMusic() != 0);
}

void Mixer::refreshStreamVolume() const {
    if (device_ && streamOwner_ != nullptr) Mix_VolumeMusic(level(streamOwner_->volume() * volume_));
}

void Mixer::suspend(bool suspended) {
    suspended_ = suspended;
    if (device_ && suspended) Mix_HaltChannel(-1);
    refreshPauses();
}

void Mixer::setVolume(float volume) {
    volume_ = volume;
    refreshStreamVolume();
}

void Mixer::note(std::string_view clip) {
    if (std::ssize(noted_) == 2 * kNotesKept) noted_.erase(noted_.begin(), noted_.begin() + kNotesKept);
    noted_.emplace_back(clip);
}

void Mixer::refreshPauses() const {
    if (!device_) return;
    if (streamPaused_ || suspended_) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

Mixer& mixer() {
    return processWide<Mixer>();
}

}  // namespace crumb
