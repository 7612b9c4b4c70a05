/*
 * Checks the sound mixing by numbers alone, without a device: which voice a new sound takes, how
 * the limiter holds loud sound down, a crowded mix of real clips, and the streaming of a tune.
 * Clips are decoded by the sox command line tool, which gives samples to play and also a second
 * opinion on what the stream decodes. Samples are interleaved stereo throughout, so a count of
 * samples is twice the count of frames, and kMixRate samples last half a second.
 */
#include "platform/audio/mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "platform/assets/asset_folder.h"

namespace crumb {
namespace {

/// A baked sound, as the device's loader gives it: 16-bit stereo.
std::vector<std::int16_t> decoded(std::string_view clip) {
    const auto file = assetFolder() / "sound" / (std::string{clip} + ".ogg");
    // No rate is asked for, so the samples keep the rate of the file; "-" sends them raw, without
    // a header, to the pipe.
    const std::string command = "sox '" + file.string() + "' -t s16 -c 2 -";
    // The deleter closes the pipe on return, after the samples have been read.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
    // Room for 100 seconds of stereo; a longer sound is cut there. The resize below then shrinks
    // it to what was read, which is nothing if the command printed nothing.
    std::vector<std::int16_t> samples(200 * kMixRate);
    samples.resize(std::fread(samples.data(), sizeof(std::int16_t), samples.size(), pipe.get()));
    return samples;
}

// The largest distance from zero on either side; 0 for an empty span.
float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// A voice is matched by the address of its samples, not by their content, so the very vector that
// was played must be passed, not a copy of it.
bool sounds(const Mix& mix, const std::vector<std::int16_t>& clip) {
    return std::ranges::any_of(mix.voices(), [&](const Voice& voice) { return voice.clip == clip.data(); });
}

TEST(Voices, ANewKindOfSoundTakesTheVoiceOfARepeat) {
    static const std::int16_t clips[4]{};
    // Only the four different addresses matter; the samples behind them are silent.
    const std::int16_t* const a = &clips[0];
    const std::int16_t* const b = &clips[1];
    const std::int16_t* const c = &clips[2];
    const std::int16_t* const d = &clips[3];
    // Builds voices from pairs of clip and start; a smaller start is older, and a null clip is a
    // free voice.
    const auto voices = [](std::initializer_list<std::pair<const std::int16_t*, int>> playing) {
        std::vector<Voice> all;
        for (const auto& [clip, started] : playing) {
            all.push_back({.clip = clip, .frames = 10, .started = static_cast<std::uint64_t>(started)});
        }
        return all;
    };
    // `chosen` is an index into `voices`. In the second case b is the oldest of all, but a repeats
    // itself and so gives up its start 2, at index 3. In the third, a plays three times and b
    // twice, so the oldest a goes, start 3 at index 3, although b and c have older voices.
    const struct {
        const char* what;
        std::vector<Voice> voices;
        const std::int16_t* clip;
        std::size_t chosen;
    } cases[]{
        {"a free voice first", voices({{a, 1}, {nullptr, 0}, {b, 2}}), c, 1},
        {"a repeat replaces its own oldest", voices({{b, 1}, {a, 3}, {c, 4}, {a, 2}}), a, 3},
        {"a new kind, the oldest of the most repeated", voices({{b, 1}, {a, 5}, {c, 2}, {a, 3}, {b, 6}, {a, 4}}), d, 3},
        {"all different, the oldest", voices({{b, 7}, {a, 5}, {c, 6}}), d, 1},
    };
    for (const auto& [what, playing, clip, chosen] : cases) EXPECT_EQ(chooseVoice(playing, clip), chosen) << what;
}

TEST(Limiter, PassesQuietSoundUnchangedAndHoldsLoudSoundBelowTheCeilingWithoutJumps) {
    Limiter limiter;
    std::vector<float> sound(4 * kMixRate);
    // One step is one frame, with the same wave on left and right.
    for (std::size_t i = 0; i < sound.size(); i += 2) {
        const float wave = std::sin(static_cast<float>(i) * 0.01F);
        // Half a second at half scale, then a quarter at three times full scale, then quiet again.
        sound[i] = sound[i + 1] = wave * (i < kMixRate ? 0.5F : i < 1.5 * kMixRate ? 3.F : 0.5F);
    }
    constexpr float kAllowance = 1.0001F;  // for the rounding of a running sum
    std::vector<float> limited = sound;
    // Fed in blocks as a device would ask for them, so the limiter has to carry its delay and gain
    // over from one block to the next.
    for (std::size_t at = 0; at < limited.size(); at += 4096) {
        limiter.process(std::span{limited}.subspan(at, std::min<std::size_t>(4096, limited.size() - at)));
    }
    // The look-ahead is counted in frames, the delay here in samples, two to a frame.
    constexpr std::size_t kDelay = 2 * Limiter::kLookAhead;
    // Equal to the bit, only later. The check stops at kMixRate because from there on the limiter
    // has already seen the loud part and may turn down the quiet samples still in its delay.
    for (std::size_t i = kDelay; i < kMixRate; ++i) ASSERT_EQ(limited[i], sound[i - kDelay]) << i;
    EXPECT_LE(peakOf(limited), Limiter::kCeiling * kAllowance);
    // The loud part must stay loud: a limiter that simply muted it would pass the ceiling check
    // above.
    EXPECT_GT(peakOf(std::span{limited}.subspan(kMixRate, kMixRate / 2)), 0.85F);
    float steepest = 0;
    float lastGain = 1;
    for (std::size_t i = kDelay; i < limited.size(); i += 2) {
        // Near a zero of the wave the quotient says little about the gain. The next step is then
        // measured from the last frame that counted.
        if (std::abs(sound[i - kDelay]) < 0.1F) continue;
        const float gain = limited[i] / sound[i - kDelay];
        steepest = std::max(steepest, std::abs(gain - lastGain));
        lastGain = gain;
    }
    // A straight fall from 1 to 0 over the look-ahead would change by 1 / kLookAhead a frame; half
    // as much again is allowed.
    EXPECT_LT(steepest, 1.5F / Limiter::kLookAhead) << "the gain jumps, and clicks";
    EXPECT_EQ(limiter.gain(), 1) << "back to rest after the loud part";
}

/// The effects of a colour bomb swapped with a row piece, each as often as its cooldown allows, with the combo and
/// the cheer: on 24 voices over the level's tune.
TEST(Mix, ACrowdedCascadeNeverClipsAndEveryNewKindIsHeard) {
    const std::vector<std::string> kinds{"arrowSoundFx",  "jellyPanelHitFx",     "DropSoundFx",    "DropSoundFx_2",
                                         "DropSoundFx_3", "specialMatchSoundFx", "comboHighestFx", "girl_combo",
                                         "cheer_1",       "bombSoundFx"};
    // Holds the decoded clips in place for the whole test, since voices are recognised by the
    // address of their samples.
    std::map<std::string, std::vector<std::int16_t>> samples;
    for (const std::string& kind : kinds) samples[kind] = decoded(kind);
    Mix mix;
    mix.setTune(TuneStream::open(assetFolder() / "sound" / "music_level_1.ogg", true));
    std::vector<std::int16_t> buffer(2 * 2048);
    std::vector<float> heard(buffer.size());
    float peak = 0;
    int clipped = 0;
    for (int tenth = 0; tenth < 40; ++tenth) {
        for (const std::string& kind : kinds) mix.play(samples[kind], 1);
        // Asked only after all ten have begun, so a later kind may not have pushed out an earlier
        // one of the same round.
        for (const std::string& kind : kinds) ASSERT_TRUE(sounds(mix, samples[kind])) << kind << " at " << tenth;
        for (int buffers = 0; buffers < 2; ++buffers) {
            mix.render(std::span{heard});
            peak = std::max(peak, peakOf(heard));
            // Counted in floating point, where a sample beyond full scale can still be seen.
            clipped += static_cast<int>(std::ranges::count_if(heard, [](float s) { return std::abs(s) >= 1; }));
        }
    }
    EXPECT_LE(peak, Limiter::kCeiling * 1.0001F);
    EXPECT_EQ(clipped, 0);
    EXPECT_EQ(mix.counts().dropped, 0);
    EXPECT_GT(mix.counts().cutShort, 0) << "the case is not crowded enough to test the voices";
    EXPECT_EQ(mix.voicesBusy(), Mix::kVoices);
    // With all voices busy, a kind that is not yet playing must still get one.
    const auto bear = decoded("game_bearHit");
    mix.play(bear, 1);
    EXPECT_TRUE(sounds(mix, bear));
    mix.render(std::span{buffer});
}

TEST(TuneStream, DecodesTheWholeTuneAndLoopsWithoutASeam) {
    // The tune has to be shorter than the 100 seconds that decoded() reads, or the end of `whole`
    // would not be the end of the tune.
    const std::vector<std::int16_t> whole = decoded("music_menu");
    const std::size_t frames = whole.size() / 2;
    auto tune = TuneStream::open(assetFolder() / "sound" / "music_menu.ogg", true);
    ASSERT_TRUE(tune);
    // One second more than the tune, to hear it begin again. It starts as silence, because addTo
    // adds to what is there.
    std::vector<float> played(2 * (frames + kMixRate));
    for (std::size_t at = 0; at < played.size(); at += 4096) {
        tune->addTo(std::span{played}.subspan(at, std::min<std::size_t>(4096, played.size() - at)), 1);
    }
    double error = 0;
    // Sixteen-bit samples are brought to the scale of the stream. The bound of 0.002 is about 65
    // of their steps, room for two decoders to round differently.
    for (std::size_t i = 0; i < whole.size(); ++i) error = std::max(error, std::abs(played[i] - whole[i] / 32768.0));
    EXPECT_LT(error, 0.002) << "not the same tune";
    // Both sides come from the same stream, so the second round must repeat the first exactly,
    // starting right after the last sample.
    for (std::size_t i = 0; i < 2 * kMixRate; ++i) ASSERT_EQ(played[whole.size() + i], played[i]) << i;

    auto once = TuneStream::open(assetFolder() / "sound" / "music_menu.ogg", false);
    std::vector<float> after(played.size());
    once->addTo(after, 1);
    EXPECT_TRUE(once->ended());
    // A tune that does not loop leaves the rest of the buffer untouched, even when its end falls
    // within a single call.
    EXPECT_EQ(peakOf(std::span{after}.subspan(whole.size())), 0);
    EXPECT_FALSE(TuneStream::open(assetFolder() / "sound" / "no_such_tune.ogg", true));
}

}  // namespace
}  // namespace crumb
