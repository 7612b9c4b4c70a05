// What the sound device is given: the effects of the moment on a fixed number of voices and one tune, summed in
// floating point and held below full scale by a limiter. Plain code without SDL, run on the device's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace crumb {

inline constexpr int kMixRate = 44100;

/// A decoded effect: signed 16-bit stereo, interleaved, at `kMixRate`.
using EffectSamples = std::span<const std::int16_t>;

/// One effect sounding, or none.
struct Voice {
    const std::int16_t* clip = nullptr;  ///< The start of its samples; the same effect has the same start.
    std::size_t frames = 0;
    std::size_t played = 0;  ///< Frames.
    float gain = 0;
    std::uint64_t started = 0;  ///< Which play it was, counted over all voices.

    bool busy() const { return clip != nullptr; }
};

/// The voice that a new effect takes: a free one; else, when the same effect is already sounding, the oldest of its
/// own; else the oldest voice of the effect that sounds on most voices, so that a new kind of sound is always heard
/// and repeats give way first.
std::size_t chooseVoice(std::span<const Voice> voices, const std::int16_t* clip);

/// Brings peaks down to `kCeiling` without clipping them: the gain falls just ahead of a peak, as the sound passes
/// through with a millisecond's delay, and comes back up over a tenth of a second.
class Limiter {
public:
    static constexpr float kCeiling = 0.891F;  ///< -1 dB of full scale.
    static constexpr int kLookAhead = 44;      ///< Frames.

    Limiter();
    /// Interleaved stereo, in place.
    void process(std::span<float> frames);
    float gain() const { return gain_; }

private:
    void lowerFrame(const float* ahead, float* out);

    std::vector<float> delayed_;  ///< The last `kLookAhead` frames in, stereo.
    std::vector<float> joined_;   ///< Those, and the frames of this call.
    std::vector<float> wanted_;   ///< The gain that each of the last `kLookAhead + 1` frames in needs.
    std::vector<float> held_;     ///< The last `kLookAhead` held gains, of which `gain_` is the mean.
    std::size_t at_ = 0;
    double release_ = 1;
    double heldSum_ = kLookAhead;
    float gain_ = 1;
    int calm_ = 0;  ///< Frames in a row that needed no lowering, up to `kLookAhead + 1`.
};

/// A tune decoded a second at a time: a decoder woken for each buffer of sound finds little of itself left in the
/// caches.
class TuneStream {
public:
    static constexpr int kPieceFrames = kMixRate;

    /// Null when the file cannot be read as a tune at `kMixRate`.
    static std::unique_ptr<TuneStream> open(const std::string& file, bool loop);

    /// Adds the tune at `gain` onto interleaved stereo; past its end (when it does not loop) nothing.
    void addTo(std::span<float> frames, float gain);
    bool ended() const { return ended_; }

private:
    using Decoder = std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>;
    TuneStream(Decoder decoder, int channels, bool loop);
    void decodePiece();

    Decoder decoder_;
    int channels_;
    bool loop_;
    bool ended_ = false;
    std::vector<float> piece_;  ///< Stereo.
    std::size_t used_ = 0;      ///< Floats of `piece_` already given.
};

/// Effects over a tune, as the device wants them.
class Mix {
public:
    static constexpr int kVoices = 24;

    struct Counts {
        int dropped = 0;   ///< Effects that found no voice.
        int cutShort = 0;  ///< Effects that gave their voice to another before they ended.
    };

    Mix() : voices_(kVoices) {}

    void play(EffectSamples clip, float gain);
    void silenceEffects();
    void setTune(std::unique_ptr<TuneStream> tune) { tune_ = std::move(tune); }
    /// A paused tune goes on where it stopped.
    void setTunePaused(bool paused) { tunePaused_ = paused; }
    void setTuneGain(float gain) { tuneGain_ = gain; }
    bool tuneEnded() const { return tune_ && tune_->ended(); }
    int voicesBusy() const;
    std::span<const Voice> voices() const { return voices_; }
    Counts counts() const { return counts_; }

    /// Interleaved stereo.
    void render(std::span<std::int16_t> out);
    /// The same, before it is made 16-bit; for a look at the limiter.
    void render(std::span<float> out);

private:
    std::vector<Voice> voices_;
    std::uint64_t plays_ = 0;
    std::unique_ptr<TuneStream> tune_;
    bool tunePaused_ = false;
    float tuneGain_ = 1;
    Limiter limiter_;
    std::vector<float> sum_;
    Counts counts_;
};

}  // namespace crumb
