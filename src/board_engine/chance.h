// The two ways in which levels leave things to luck.
#pragma once

#include <optional>
#include <span>

namespace crumb {

/// Succeeds once in 100 / `percent` rolls, rounded down: from 51 upwards always, at 0 never.
bool rollChance(int percent);

/// The sum of the first `count` weights.
int sumOfWeights(std::span<const int> weights, int count);

/// The first slot with a positive weight whose running sum exceeds `drawn`. The total itself picks nothing.
std::optional<int> pickWeighted(std::span<const int> weights, int drawn);

/// `pickWeighted` for a number drawn from 1 to `totalWeight`. Spawning takes "nothing" as slot 0.
std::optional<int> drawWeighted(std::span<const int> weights, int totalWeight);

}  // namespace crumb
