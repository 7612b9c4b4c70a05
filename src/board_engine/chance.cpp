/*
 * Turns draws from `playRandom` into the yes-or-no, weighted and either-or choices of a level.
 */
#include "board_engine/chance.h"

#include <algorithm>
#include <numeric>

namespace crumb {

bool rollChance(int percent) {
    // Whole-number division makes steps: 30 gives one in 3, 40 one in 2. Testing for zero first
    // avoids dividing by it.
    return percent > 0 && playRandom().range(0, 100 / percent) == 0;
}

int sumOfWeights(std::span<const int> weights, int count) {
    const auto counted = weights.first(std::min(weights.size(), static_cast<size_t>(std::max(count, 0))));
    return std::accumulate(counted.begin(), counted.end(), 0);
}

std::optional<int> pickWeighted(std::span<const int> weights, int drawn) {
    int sum = 0;
    for (size_t slot = 0; slot < weights.size(); ++slot) {
        sum += weights[slot];
        // With weights 0, 2, 3, a draw of 1 picks slot 1, 2 to 4 pick slot 2, and 5 picks nothing.
        if (weights[slot] > 0 && drawn < sum) return static_cast<int>(slot);
    }
    return std::nullopt;
}

std::optional<int> drawWeighted(std::span<const int> weights, int totalWeight) {
    return pickWeighted(weights, playRandom().range(1, totalWeight + 1));
}

PieceKind eitherLinePiece() {
    return playRandom().range(0, 2) == 1 ? PieceKind::Vertical : PieceKind::Horizontal;
}

}  // namespace crumb
