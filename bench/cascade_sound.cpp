// What a player hears of a cascade: a colour bomb swapped with a row piece over two rows of jelly, under the level's
// tune. The headless game notes its effects frame by frame; they are played again, in real time, through the game's
// mixer onto SDL's disk driver, which writes the mix to a file as the sound device would have received it. The second
// case plays each kind of effect of the cascade as often as the entries' cooldowns allow, from its first sound to its
// last. Run it after ./test; KEEP_MIX=FILE keeps the mix, as signed 16-bit stereo at 44.1 kHz.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "platform/assets/asset_folder.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mix.h"
#include "platform/audio/mixer.h"
#include "support/test_level.h"

namespace crumb {
namespace {

struct Sound {
    double at;  ///< Seconds from the swap.
    std::string clip;
};
using Sounds = std::vector<Sound>;

Sounds recordCascade() {
    std::string board;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            board += y == 4 && x == 4 ? "@" : y == 4 && x == 5 ? "b-" : y >= 7 ? ":jelly" : "?";
            board += x < 8 ? " " : y < 8 ? " / " : "";
        }
    }
    TestLevel level{board, {.refill = true, .colours = 5, .seed = 3}};
    Audio::forgetPlayed();
    level.swap({4, 4}, {5, 4});
    Sounds sounds;
    for (int frame = 0; frame < 45 * 10; ++frame) {
        for (const std::string& clip : Audio::played()) sounds.push_back({frame / 45.0, clip});
        Audio::forgetPlayed();
        level.step();
    }
    return sounds;
}

/// Each kind again and again, a tenth of a second apart, and with them the combo and the cheer that a longer cascade
/// ends with.
Sounds crowded(const Sounds& cascade) {
    std::map<std::string, std::pair<double, double>> spans;
    for (const char* clip : {"comboHighestFx", "girl_combo", "cheer_1"}) spans[clip] = {0, cascade.back().at};
    for (const auto& [at, clip] : cascade) {
        auto [span, added] = spans.try_emplace(clip, at, at);
        span->second.second = at;
    }
    Sounds sounds;
    for (const auto& [clip, span] : spans) {
        for (double at = span.first; at <= span.second + 1e-9; at += 0.1) sounds.push_back({at, clip});
    }
    std::ranges::sort(sounds, {}, &Sound::at);
    return sounds;
}

struct Heard {
    double peakDecibels = -100;
    int clippedFrames = 0;
};

/// Signed 16-bit stereo, as the disk driver writes it.
Heard measure(const std::filesystem::path& file, std::uintmax_t from) {
    std::ifstream in{file, std::ios::binary};
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::int16_t> frame(2);
    Heard heard;
    int peak = 0;
    while (in.read(reinterpret_cast<char*>(frame.data()), 4)) {
        const int loudest = std::max(std::abs(frame[0]), std::abs(frame[1]));
        peak = std::max(peak, loudest);
        if (loudest >= 32767) ++heard.clippedFrames;
    }
    heard.peakDecibels = 20 * std::log10(std::max(peak, 1) / 32768.0);
    return heard;
}

/// Frames from `from` to the first that is not silent.
std::size_t firstSound(const std::filesystem::path& file, std::uintmax_t from) {
    std::ifstream in{file, std::ios::binary};
    in.seekg(static_cast<std::streamoff>(from));
    std::size_t frames = 0;
    std::int32_t frame = 0;
    while (in.read(reinterpret_cast<char*>(&frame), 4) && frame == 0) ++frames;
    return frames;
}

void play(const Sounds& sounds, benchmark::State& state, const std::string& name, const std::filesystem::path& file) {
    const auto from = std::filesystem::file_size(file);
    const auto start = std::chrono::steady_clock::now();
    const MixerCounts before = mixer().counts();
    for (const auto& [at, clip] : sounds) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(at));
        mixer().playEffect(clip, 1);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const MixerCounts after = mixer().counts();
    const Heard heard = measure(file, from);
    state.counters[name + "_effects"] = static_cast<double>(sounds.size());
    state.counters[name + "_dropped"] = after.dropped - before.dropped;
    state.counters[name + "_cut_short"] = after.cutShort - before.cutShort;
    state.counters[name + "_peak_dBFS"] = heard.peakDecibels;
    state.counters[name + "_clipped_frames"] = heard.clippedFrames;
}

void cascadeThroughTheMixer(benchmark::State& state) {
    const Sounds cascade = recordCascade();
    const auto file = std::filesystem::temp_directory_path() / fmt::format("cascade-{}.raw", getpid());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    mixer().open();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    AudioSource tune;
    tune.setClip("music_level_1");
    tune.loop = true;
    const auto beforeTune = std::filesystem::file_size(file);
    tune.play();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    state.counters["tune_starts_after_ms"] = firstSound(file, beforeTune) * 1000.0 / kMixRate;
    for ([[maybe_unused]] auto run : state) {
        play(cascade, state, "cascade", file);
        play(crowded(cascade), state, "crowded", file);
    }
    if (const char* kept = std::getenv("KEEP_MIX")) std::filesystem::copy_file(file, kept);
    std::filesystem::remove(file);
}
BENCHMARK(cascadeThroughTheMixer)->Iterations(1)->Unit(benchmark::kSecond);

/// A buffer of sound of a level at rest: its tune, decoding included, and no effect; or silence (range 0). The device
/// asks for one every 46 ms.
void bufferAtRest(benchmark::State& state) {
    Mix mix;
    if (state.range(0) != 0) mix.setTune(TuneStream::open(assetFolder() / "sound" / "music_level_1.ogg", true));
    std::vector<std::int16_t> buffer(2 * 2048);
    for ([[maybe_unused]] auto buffers : state) {
        mix.render(std::span{buffer});
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(bufferAtRest)->Arg(1)->Arg(0);

}  // namespace
}  // namespace crumb
