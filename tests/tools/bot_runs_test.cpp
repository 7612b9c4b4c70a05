// A thousand whole levels, from the first swap to the result panel. `playLevel` throws at any fault.
#include "platform/core/random.h"
#include "playtest/bot/bot.h"
#include "support/test_level.h"

namespace crumb {
namespace {

constexpr int kRunBatches = 10;
constexpr int kRunsABatch = 100;

/// Every other one is timed, and the counts are such that some are lost.
LevelFile colourGoalLevel(int seed) {
    Random random{static_cast<std::uint64_t>(seed)};
    const int width = random.range(6, 10);
    const int height = random.range(6, 10);
    LevelFile level = LevelFile::blank(width, height, random.range(5, 7));
    LevelTarget& target = level.target;
    target.isScoreGame = false;
    target.isGetTypesGame = target.typeEndsGame = true;
    for (int slot = random.range(0, 3); slot >= 0; --slot) target.numToGet.at(slot) = random.range(8, 30);
    target.isTimerGame = seed % 2 == 0;
    target.TimeGiven = static_cast<float>(random.range(20, 50));
    target.isMaxMovesGame = !target.isTimerGame;
    target.allowedMoves = random.range(5, 15);
    return level;
}

class ColourGoalRuns : public testing::TestWithParam<int> {};

TEST_P(ColourGoalRuns, EndWithoutAFault) {
    int won = 0;
    for (int run = 0; run < kRunsABatch; ++run) {
        const int seed = GetParam() * kRunsABatch + run;
        TestLevel level{colourGoalLevel(seed),
                        {.hexagon = seed % 5 == 0, .search = true, .seed = static_cast<std::uint64_t>(seed)}};
        ASSERT_NO_THROW(playLevel(level)) << "seed " << seed << ": " << level.picture();
        won += isLevelWon() ? 1 : 0;
    }
    EXPECT_GT(won, 0);
    EXPECT_LT(won, kRunsABatch);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ColourGoalRuns, testing::Range(0, kRunBatches));

}  // namespace
}  // namespace crumb
