/*
 * Mixes one tune and a set of effect voices into stereo sound. Mix::play claims a voice through
 * chooseVoice; each render then adds up the tune and the busy voices and sends the sum through the
 * Limiter, which lets it out kLookAhead frames late so that it can lower the gain before a peak
 * arrives. Tune, voices and limiter keep their positions between calls, so one render goes on
 * where the last ended. Nothing here takes a lock, so play and render must not run at once.
 */
#include "platform/audio/mix.h"

#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

namespace crumb {
namespace {

/// Per frame, towards a gain of 1: a tenth of a second to come most of the way back.
const double kRelease = 1 - std::exp(-1.0 / (0.1 * kMixRate));
constexpr float kFromShort = 1.F / 32768;

}  // namespace

// Takes a free voice if there is one, then the oldest voice of the same clip, and otherwise the
// oldest among the clips that sound most often. With voices A, A, B all busy, a new C replaces the
// older A. `voices` must not be empty.
std::size_t chooseVoice(std::span<const Voice> voices, const std::int16_t* clip) {
    const auto oldest = [&](auto&& counts) {
        std::size_t chosen = voices.size();
        for (std::size_t i = 0; i < voices.size(); ++i) {
            if (counts(voices[i]) && (chosen == voices.size() || voices[i].started < voices[chosen].started)) {
                chosen = i;
            }
        }
        return chosen;
    };
    if (const auto free = std::ranges::find_if(voices, [](const Voice& voice) { return !voice.busy(); });
        free != voices.end()) {
        return static_cast<std::size_t>(free - voices.begin());
    }
    if (std::ranges::any_of(voices, [&](const Voice& voice) { return voice.clip == clip; })) {
        return oldest([&](const Voice& voice) { return voice.clip == clip; });
    }
    std::map<const std::int16_t*, int> sounding;
    for (const Voice& voice : voices) ++sounding[voice.clip];
    const int most = std::ranges::max(sounding | std::views::values);
    return oldest([&](const Voice& voice) { return sounding[voice.clip] == most; });
}

Limiter::Limiter() : delayed_(2 * kLookAhead), wanted_(kLookAhead + 1, 1.F), held_(kLookAhead, 1.F) {}

void Limiter::process(std::span<float> frames) {
    // The sound delayed, and then what came in now; a frame is lowered `kLookAhead` frames after it is looked at.
    joined_.assign(delayed_.begin(), delayed_.end());
    joined_.insert(joined_.end(), frames.begin(), frames.end());
    const float* ahead = joined_.data() + delayed_.size();
    const float peak = std::ranges::max(frames, {}, [](float sample) { return std::abs(sample); });
    // calm_ counts the frames since a gain was last below 1. Once it exceeds kLookAhead, a block
    // without peaks only needs the delay.
    if (calm_ > kLookAhead && std::abs(peak) <= kCeiling) {
        // Every gain in the windows is 1 and stays so.
        std::copy_n(joined_.begin(), frames.size(), frames.begin());
    } else {
        for (std::size_t i = 0; i + 1 < frames.size(); i += 2) lowerFrame(ahead + i, frames.data() + i);
    }
    calm_ = std::min(calm_, kLookAhead + 1);
    delayed_.assign(joined_.end() - static_cast<std::ptrdiff_t>(delayed_.size()), joined_.end());
}

// Both channels share one gain, so the stereo image stays put. A peak at twice the ceiling wants a
// gain of 0.5.
void Limiter::lowerFrame(const float* ahead, float* out) {
    const float peak = std::max(std::abs(ahead[0]), std::abs(ahead[1]));
    const float wanted = peak > kCeiling ? kCeiling / peak : 1;
    wanted_[at_ % wanted_.size()] = wanted;
    calm_ = wanted < 1 || release_ < 1 ? 0 : calm_ + 1;
    if (calm_ > kLookAhead) {
        // The running sum starts afresh.
        heldSum_ = kLookAhead;
        gain_ = 1;
    } else {
        // The minimum spans kLookAhead + 1 frames and the average below spans kLookAhead. By the
        // time a peak comes out, every value averaged is therefore at or below what it wanted, and
        // the gain has slid there without a jump.
        const float needed = std::ranges::min(wanted_);
        release_ = needed <= release_ ? needed : release_ + (needed - release_) * kRelease;
        // Creeping up by fractions would leave the gain just short of 1, and calm_ would hardly
        // ever start to count.
        if (needed == 1 && release_ > 1 - 1e-4) release_ = 1;
        float& held = held_[at_ % held_.size()];
        heldSum_ += release_ - held;
        held = static_cast<float>(release_);
        gain_ = static_cast<float>(heldSum_ / kLookAhead);
    }
    const float* delayed = ahead - 2 * kLookAhead;
    out[0] = delayed[0] * gain_;
    out[1] = delayed[1] * gain_;
    ++at_;
}

std::unique_ptr<TuneStream> TuneStream::open(const std::string& file, bool loop) {
    int error = 0;
    Decoder vorbis{stb_vorbis_open_filename(file.c_str(), &error, nullptr), &stb_vorbis_close};
    if (!vorbis) return nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    // Nothing here resamples, so a tune at another rate is refused. The decoder closes itself on
    // this return.
    if (info.sample_rate != kMixRate || info.channels < 1 || info.channels > 2) return nullptr;
    return std::unique_ptr<TuneStream>{new TuneStream{std::move(vorbis), info.channels, loop}};
}

TuneStream::TuneStream(Decoder decoder, int channels, bool loop)
    : decoder_(std::move(decoder)), channels_(channels), loop_(loop) {}

void TuneStream::decodePiece() {
    piece_.resize(2 * kPieceFrames);
    std::size_t frames = 0;
    bool rewound = false;
    while (frames < kPieceFrames) {
        const int wanted = static_cast<int>((kPieceFrames - frames) * channels_);
        const int got = stb_vorbis_get_samples_float_interleaved(decoder_.get(), channels_,
                                                                 piece_.data() + frames * channels_, wanted);
        if (got > 0) {
            frames += static_cast<std::size_t>(got);
            // Rewinding twice without a sample in between means that the tune is empty; without
            // this flag the loop would never end.
            rewound = false;
        } else if (loop_ && !rewound) {
            // The tune's last sample leads into its first.
            stb_vorbis_seek_start(decoder_.get());
            rewound = true;
        } else {
            break;
        }
    }
    if (channels_ == 1) {
        // Spreads mono to stereo in place. It runs backwards so that no sample is overwritten
        // before it is read: frame 3 moves to 6 and 7 before frame 2 moves to 4 and 5.
        for (std::size_t i = frames; i-- > 0;) piece_[2 * i] = piece_[2 * i + 1] = piece_[i];
    }
    piece_.resize(2 * frames);
    used_ = 0;
    // A short last piece still plays; only the next call, which gets nothing, ends the tune.
    ended_ = frames == 0;
}

void TuneStream::addTo(std::span<float> frames, float gain) {
    std::size_t done = 0;
    while (done < frames.size() && !ended_) {
        if (used_ == piece_.size()) decodePiece();
        const std::size_t count = std::min(frames.size() - done, piece_.size() - used_);
        for (std::size_t i = 0; i < count; ++i) frames[done + i] += piece_[used_ + i] * gain;
        done += count;
        used_ += count;
    }
}

void Mix::play(EffectSamples clip, float gain) {
    if (clip.size() < 2) return void(++counts_.dropped);
    Voice& voice = voices_[chooseVoice(voices_, clip.data())];
    if (voice.busy()) ++counts_.cutShort;
    // The scale from 16 bits is folded into the gain, so render multiplies once a sample. The
    // rising `started` is what tells the oldest voice.
    voice = {.clip = clip.data(), .frames = clip.size() / 2, .gain = gain * kFromShort, .started = ++plays_};
}

void Mix::silenceEffects() {
    std::ranges::fill(voices_, Voice{});
}

int Mix::voicesBusy() const {
    return static_cast<int>(std::ranges::count_if(voices_, &Voice::busy));
}

void Mix::render(std::span<float> out) {
    std::ranges::fill(out, 0.F);
    if (tune_ && !tunePaused_) tune_->addTo(out, tuneGain_);
    for (Voice& voice : voices_) {
        if (!voice.busy()) continue;
        const std::size_t frames = std::min(out.size() / 2, voice.frames - voice.played);
        const std::int16_t* from = voice.clip + 2 * voice.played;
        for (std::size_t i = 0; i < 2 * frames; ++i) out[i] += static_cast<float>(from[i]) * voice.gain;
        voice.played += frames;
        // A finished voice is cleared, which frees it for the next play.
        if (voice.played == voice.frames) voice = {};
    }
    limiter_.process(out);
}

void Mix::render(std::span<std::int16_t> out) {
    sum_.resize(out.size());
    render(std::span{sum_});
    std::ranges::transform(sum_, out.begin(), [](float sample) {
        // Clamped first, because converting a float beyond the range of 16 bits is undefined.
        return static_cast<std::int16_t>(std::clamp(sample, -1.F, 1.F) * 32767);
    });
}

}  // namespace crumb
