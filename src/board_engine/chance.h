// The ways in which levels leave things to luck.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board_engine/board_types.h"
#include "platform/core/random.h"

namespace crumb {

/// Succeeds once in 100 / `percent` rolls, rounded down: from 51 upwards always, at 0 never.
bool rollChance(int percent);

/// The sum of the first `count` weights.
int sumOfWeights(std::span<const int> weights, int count);

/// The first slot with a positive weight whose running sum exceeds `drawn`. The total itself picks nothing.
std::optional<int> pickWeighted(std::span<const int> weights, int drawn);

/// `pickWeighted` for a number drawn from 1 to `totalWeight`. Spawning takes "nothing" as slot 0.
std::optional<int> drawWeighted(std::span<const int> weights, int totalWeight);

PieceKind eitherLinePiece();

/// Takes a random entry out of a list that is not empty.
template <class Entry>
Entry takeAny(std::vector<Entry>& list) {
    const auto drawn = list.begin() + playRandom().range(0, static_cast<int>(list.size()));
    Entry entry = std::move(*drawn);
    list.erase(drawn);
    return entry;
}

}  // namespace crumb
