#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <span>
#include <string>

#include "platform/assets/asset_folder.h"
#include "sound/music.h"

namespace crumb {
namespace {

constexpr std::size_t kRate = 44100;

using Samples = std::vector<float>;

/// `effects` are sox's, such as a filter.
Samples decode(const std::filesystem::path& file, std::string_view effects = "") {
    const std::string command = "sox '" + file.string() + "' -t f32 - remix 1 " + std::string{effects};
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
    Samples samples(200 * kRate);
    samples.resize(std::fread(samples.data(), sizeof(float), samples.size(), pipe.get()));
    return samples;
}

float power(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.F) / samples.size());
}

/// 1 for the same beginning at any volume.
float likeness(const Samples& a, const Samples& b) {
    const std::size_t length = std::min({a.size(), b.size(), kRate / 2});
    const float shared = std::inner_product(a.begin(), a.begin() + length, b.begin(), 0.F) / length;
    return shared / power({a.data(), length}) / power({b.data(), length});
}

float decibels(float power) {
    return 20 * std::log10(power);
}

/// What a player hears of a short sound: its loudest twentieth of a second, in dB of full scale, as the bake measures
/// it. A sound that would clip at that level is baked quieter.
float loudestMoment(const std::filesystem::path& file) {
    const std::string command = "sox '" + file.string() + "' -n pad 0.5 stats 2>&1";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
    std::array<char, 256> line{};
    while (std::fgets(line.data(), line.size(), pipe.get()) != nullptr) {
        const std::string_view text{line.data()};
        if (text.starts_with("RMS Pk dB")) return std::stof(std::string{text.substr(9)});
    }
    ADD_FAILURE() << "sox measured nothing in " << file;
    return 0;
}

void expectEquallyLoud(const std::map<std::string, float>& levels, float tolerance) {
    ASSERT_FALSE(levels.empty());
    std::vector<float> sorted;
    for (const auto& [name, level] : levels) sorted.push_back(level);
    std::ranges::sort(sorted);
    const float middle = sorted[sorted.size() / 2];
    for (const auto& [name, level] : levels) EXPECT_NEAR(level, middle, tolerance) << name << " in dB";
}

/// Heard at once, and without a click: past -40 dB of full scale within 3 ms, from a first moment far below its peak.
void expectPromptSoftStart(const Samples& effect) {
    const auto loud = std::ranges::find_if(effect, [](float s) { return std::abs(s) > 0.01F; });
    EXPECT_LT(loud - effect.begin(), 3 * kRate / 1000) << "a late start";
    const float peak = std::ranges::max(effect, {}, [](float s) { return std::abs(s); });
    const float first =
        std::ranges::max(std::span{effect}.first(kRate / 4000), {}, [](float s) { return std::abs(s); });
    EXPECT_LT(std::abs(first), 0.1F * std::abs(peak)) << "a hard edge";
}

/// What a laptop's or phone's small speaker keeps: at most 6 dB is lost below 400 Hz.
void expectPresence(const std::filesystem::path& file, const Samples& effect) {
    EXPECT_GT(decibels(power(decode(file, "highpass 400"))), decibels(power(effect)) - 6) << "lost on a small speaker";
}

void expectSeamlessTune(const Samples& tune) {
    EXPECT_GE(tune.size(), 30 * kRate);
    EXPECT_GT(power(std::span{tune}.last(kRate / 20)), 1e-4) << "a gap before it repeats";
    EXPECT_LT(std::abs(tune.back() - tune.front()), 0.02) << "a click where it repeats";
}

TEST(BakedSounds, NoneIsSilentClippedLateMuffledOrACopyEachKindIsEquallyLoudAndTheMusicLoops) {
    std::map<std::string, Samples> heard;
    std::map<std::string, float> effects;
    std::map<std::string, float> tunes;
    for (const auto& file : std::filesystem::directory_iterator{assetFolder() / "sound"}) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        Samples sound = decode(file);
        ASSERT_GT(sound.size(), kRate / 10);
        EXPECT_GT(power(sound), 0.02);
        EXPECT_LT(std::abs(std::ranges::max(sound, {}, [](float s) { return std::abs(s); })), 0.9);
        if (name.starts_with("music")) {
            expectSeamlessTune(sound);
            tunes[name] = decibels(power(sound));
        } else {
            effects[name] = loudestMoment(file.path());
            expectPromptSoftStart(sound);
            expectPresence(file.path(), sound);
        }
        for (const auto& [other, samples] : heard) EXPECT_LT(likeness(sound, samples), 0.95) << other;
        heard[name] = std::move(sound);
    }
    expectEquallyLoud(effects, 1);
    expectEquallyLoud(tunes, 1);
    std::vector<std::string> played = music::levelTunes();
    played.insert(played.end(), {music::kMenu, music::kMap, music::kSpin});
    for (const std::string& tune : played) EXPECT_TRUE(heard.contains(tune)) << tune;
    // Heard for hours, so a level's tune goes on for two minutes before it comes round again.
    for (const std::string& tune : music::levelTunes()) EXPECT_GE(heard[tune].size(), 120 * kRate) << tune;
}

}  // namespace
}  // namespace crumb
