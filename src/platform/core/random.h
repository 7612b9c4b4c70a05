// Seeded random numbers. The same seed and inputs give the same game, so whatever is only for show draws from
// its own source.
#pragma once

#include <cstdint>
#include <random>

namespace crumb {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    /// Uniform in [from, to); `from` when the range is empty.
    int range(int from, int to) {
        return to <= from ? from : std::uniform_int_distribution<int>{from, to - 1}(engine_);
    }
    /// Uniform in [from, to).
    float between(float from, float to) { return from + (to - from) * std::generate_canonical<float, 24>(engine_); }
    /// One element of a container that is not empty.
    auto& pick(auto& items) { return items[range(0, static_cast<int>(std::size(items)))]; }

private:
    std::mt19937_64 engine_;
};

Random& playRandom();
Random& effectRandom();
void seedRandom(std::uint64_t seed);

}  // namespace crumb
