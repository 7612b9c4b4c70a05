#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <span>

#include "platform/assets/asset_folder.h"

namespace crumb {
namespace {

constexpr std::size_t kRate = 44100;

using Samples = std::vector<float>;

Samples decode(const std::filesystem::path& file) {
    const std::string command = "sox '" + file.string() + "' -t f32 - remix 1";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
    Samples samples(120 * kRate);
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

void expectSeamlessTune(const Samples& tune) {
    EXPECT_GE(tune.size(), 30 * kRate);
    EXPECT_GT(power(std::span{tune}.last(kRate / 20)), 1e-4) << "a gap before it repeats";
    EXPECT_LT(std::abs(tune.back() - tune.front()), 0.02) << "a click where it repeats";
}

TEST(BakedSounds, NoneIsSilentClippedOrACopyAndTheMusicLoops) {
    std::map<std::string, Samples> heard;
    for (const auto& file : std::filesystem::directory_iterator{assetFolder() / "sound"}) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        Samples sound = decode(file);
        ASSERT_GT(sound.size(), kRate / 10);
        EXPECT_GT(power(sound), 0.02);
        EXPECT_LT(std::abs(std::ranges::max(sound, {}, [](float s) { return std::abs(s); })), 0.9);
        if (name.starts_with("music")) expectSeamlessTune(sound);
        for (const auto& [other, samples] : heard) EXPECT_LT(likeness(sound, samples), 0.95) << other;
        heard[name] = std::move(sound);
    }
    EXPECT_FALSE(heard.empty());
}

}  // namespace
}  // namespace crumb
