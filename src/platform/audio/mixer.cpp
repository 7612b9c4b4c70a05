/*
 * Carries requests to play effects and one tune to a `Mix`, which SDL_mixer's music hook renders
 * on the sound thread. The lock in `Device` covers `mix` alone: the decoded effects and the
 * mixer's own fields are used without it, on the calling thread. With no device open, playable
 * clips are noted by name, and the stream's owner and pause flag are still kept, so `open` can
 * start a stream that was asked for earlier.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "platform/assets/asset_folder.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mix.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"

namespace crumb {
namespace {
namespace fs = std::filesystem;

/// 46 ms. Half of it would wake the sound thread so often that a paused game took more than 1% of a core.
constexpr int kBufferFrames = 2048;
constexpr std::ptrdiff_t kNotesKept = 1000;

std::set<std::string, std::less<>> listClips() {
    std::set<std::string, std::less<>> clips;
    std::error_code noFolder;
    // With an error code given, a folder that cannot be opened yields an empty range rather than
    // an exception.
    for (const auto& file : fs::directory_iterator{assetFolder() / "sound", noFolder}) {
        if (file.path().extension() == ".ogg") clips.insert(file.path().stem());
    }
    return clips;
}

// The folder is listed once, on the first call, so a file added later stays unknown. An empty name
// is refused without a report.
bool isPlayable(std::string_view clip) {
    static const auto kClips = listClips();
    if (kClips.contains(clip)) return true;
    if (!clip.empty()) reportMissingAsset("sound", clip);
    return false;
}

fs::path fileOf(std::string_view clip) {
    return assetFolder() / "sound" / (std::string{clip} + ".ogg");
}

}  // namespace

struct Mixer::Device {
    using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    /// Decoded on first use, and kept, for a voice may still be reading one.
    std::map<std::string, Effect, std::less<>> effects;
    /// The device's thread renders it; everything else touches it under the lock.
    std::mutex lock;
    // Members are destroyed in reverse order, so the voices go before the effects whose samples
    // they point into.
    Mix mix;

    // A failed load is stored too, as a null chunk, so the file is tried only once and gives an
    // empty span from then on. `alen` counts bytes: one second is 176400 of them, or 88200
    // samples, or 44100 stereo frames.
    EffectSamples effect(std::string_view clip) {
        auto found = effects.find(clip);
        if (found == effects.end()) {
            found = effects.emplace(clip, Effect{Mix_LoadWAV(fileOf(clip).c_str()), Mix_FreeChunk}).first;
        }
        const Mix_Chunk* chunk = found->second.get();
        if (chunk == nullptr) return {};
        return {reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t)};
    }

    // Static, because the hook takes a plain function; the device comes back through the user
    // pointer. A buffer of 2048 frames arrives as 8192 bytes and is rendered as 4096 samples.
    static void render(void* device, Uint8* stream, int bytes) {
        auto& self = *static_cast<Device*>(device);
        const std::lock_guard locked{self.lock};
        self.mix.render(std::span{reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
    }
};

Mixer::Mixer() = default;

// The hook goes first, so that the sound thread can no longer reach the device being destroyed.
// The chunks are then freed while the library is still open.
Mixer::~Mixer() {
    if (!device_) return;
    Mix_HookMusic(nullptr, nullptr);
    device_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::open() {
    // Exactly this format, which SDL converts to the device's own if need be: the tunes are decoded at this rate, and
    // the effects are read as 16-bit stereo.
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        logWarning("There is no sound device, so the game is silent: {}", Mix_GetError());
        return;
    }
    // The mix is all ours: the library's own voices stay unused.
    Mix_AllocateChannels(0);
    device_ = std::make_unique<Device>();
    Mix_HookMusic(&Device::render, device_.get());
    // `startStream` clears `streamOwner_` on its way, which does no harm here: its parameter
    // refers to the source, not to this pointer.
    if (isStreamWanted()) startStream(*streamOwner_);
}

void Mixer::playEffect(std::string_view clip, float volume) {
    // An unknown clip is reported even while suspended, but a known one is then dropped without
    // being noted.
    if (!isPlayable(clip) || suspended_) return;
    if (!device_) return note(clip);
    // Decoded before the lock is taken, so that a first use does not hold up the sound thread.
    const EffectSamples samples = device_->effect(clip);
    const std::lock_guard locked{device_->lock};
    device_->mix.play(samples, std::clamp(volume * volume_, 0.F, 1.F));
}

MixerCounts Mixer::counts() const {
    if (!device_) return {};
    const std::lock_guard locked{device_->lock};
    const Mix::Counts counts = device_->mix.counts();
    return {.dropped = counts.dropped, .cutShort = counts.cutShort};
}

// An unknown clip leaves the present stream playing, since it is refused before `stopStream`. The
// source is kept as a bare pointer and read again whenever the volume changes, so it must outlive
// its time as owner.
void Mixer::startStream(const AudioSource& source) {
    if (!isPlayable(source.clip())) return;
    stopStream();
    streamOwner_ = &source;
    if (!device_) return note(source.clip());
    // Opened here, decoded on the device's thread.
    auto tune = TuneStream::open(fileOf(source.clip()), source.loop);
    if (!tune) logError("The tune {} cannot be played", source.clip());
    // Tune, gain and pause change under one lock, so no buffer is rendered with the new tune at
    // the old gain.
    const std::lock_guard locked{device_->lock};
    device_->mix.setTune(std::move(tune));
    device_->mix.setTuneGain(streamGain());
    device_->mix.setTunePaused(streamPaused_ || suspended_);
}

void Mixer::stopStream() {
    streamOwner_ = nullptr;
    streamPaused_ = false;
    if (!device_) return;
    const std::lock_guard locked{device_->lock};
    device_->mix.setTune(nullptr);
}

void Mixer::pauseStream(bool paused) {
    streamPaused_ = paused;
    refreshPauses();
}

// With no device a wanted stream counts as playing until it is stopped or paused, as nothing is
// decoded that could end.
bool Mixer::isStreamPlaying() const {
    if (!isStreamWanted()) return false;
    if (!device_) return true;
    const std::lock_guard locked{device_->lock};
    return !device_->mix.tuneEnded();
}

void Mixer::refreshStreamVolume() const {
    if (!device_ || streamOwner_ == nullptr) return;
    const std::lock_guard locked{device_->lock};
    device_->mix.setTuneGain(streamGain());
}

float Mixer::streamGain() const {
    return std::clamp(streamOwner_->volume() * volume_, 0.F, 1.F);
}

void Mixer::suspend(bool suspended) {
    suspended_ = suspended;
    if (device_ && suspended) {
        const std::lock_guard locked{device_->lock};
        device_->mix.silenceEffects();
    }
    refreshPauses();
}

void Mixer::setVolume(float volume) {
    volume_ = volume;
    refreshStreamVolume();
}

void Mixer::note(std::string_view clip) {
    // At 2000 names the oldest 1000 go in one erase, so the vector is shifted once in a thousand
    // notes rather than at each.
    if (std::ssize(noted_) == 2 * kNotesKept) noted_.erase(noted_.begin(), noted_.begin() + kNotesKept);
    noted_.emplace_back(clip);
}

void Mixer::refreshPauses() const {
    if (!device_) return;
    const std::lock_guard locked{device_->lock};
    // The two reasons for a pause are kept apart, so ending a suspension does not resume a stream
    // that was itself paused.
    device_->mix.setTunePaused(streamPaused_ || suspended_);
}

Mixer& mixer() {
    return processWide<Mixer>();
}

}  // namespace crumb
