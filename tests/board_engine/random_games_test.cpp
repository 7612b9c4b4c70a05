// Random swaps on random boards. `TestLevel::settle` runs the board checker whenever the board is at rest.

#include "support/random_swap.h"
#include "support/test_level.h"

namespace crumb {
namespace {

// Plays whole games of random swaps on random boards, each derived from one seed. The seed picks
// the drawing, the swaps and, through its remainders, the settings, so a failing game can be
// played again from the seed in its trace. Parameterised batches share out the seeds, and a batch
// stops at its first failure.
constexpr int kSwapsAGame = 12;

std::string randomDrawing(Random& random) {
    constexpr std::array kOddCells{"#",       "#",      "#",       ":pit",     ":block", ":rock", ":rock2", ":jelly",
                                   "?:frost", "?:lock", "?:lock2", "?:shade2", "?_",     "?_",    "."};
    const int width = random.range(5, 10);
    const int height = random.range(5, 10);
    std::string drawing;
    // Some boards get an extra row of holes on top, which new pieces have to pass.
    if (random.range(0, 2) == 0) {
        for (int x = 0; x < width; ++x) drawing += "# ";
    }
    for (int cell = 0; cell < width * height; ++cell) {
        drawing += cell % width == 0 ? " / " : random.range(0, 30) == 0 ? " | " : " ";
        drawing += random.range(0, 6) == 0 ? random.pick(kOddCells) : "?";
    }
    return drawing;
}

void playRandomGame(std::uint64_t seed) {
    Random random{seed};
    const std::string drawing = randomDrawing(random);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << drawing);
    // The divisors, with 2 and 3 below, are different primes, so any two settings meet at least
    // once in every 143 seeds.
    const auto adjust = [seed](LevelScene& scene) {
        scene.gm.usingObjectPool = seed % 7 != 0;
        // Seeds 10 and 15 both give direction 1, so each direction is met on squares and on
        // hexagons.
        if (seed % 5 == 0) scene.gm.currentGravity = static_cast<Gravity>(seed / 10 % 4);
        if (seed % 11 == 0) scene.gm.newPieceMode = NewPieceMethod::Appear;
        if (seed % 13 == 0) static_cast<RefillSettings&>(scene.gm) = {};
    };
    const bool hexagon = seed % 2 == 1;
    // A third of the games look for moves, and so hint and reshuffle.
    const bool search = seed % 3 == 0;
    TestLevel level{drawing, {.hexagon = hexagon, .refill = true, .search = search, .seed = seed, .adjust = adjust}};
    for (int swap = 0; swap < kSwapsAGame && !testing::Test::HasFailure(); ++swap) {
        const auto [from, to] = randomSwap(random);
        EXPECT_NO_THROW(level.play(from, to)) << level.picture();
        // While the board is still busy no search is due, so there is nothing to check.
        if (search && isBoardReady()) {
            EXPECT_TRUE(gm().checkedPossibleMove() || gm().isCheckingPossibleMoves())
                << "no search after " << level.picture();
        }
    }
}

class RandomGames : public testing::TestWithParam<int> {};

constexpr int kBatches = 10;
constexpr int kGamesABatch = 50;

TEST_P(RandomGames, AlwaysComeToASoundRest) {
    for (int game = 0; game < kGamesABatch && !HasFailure(); ++game) {
        // Batch 0 plays seeds 1 to 50 and batch 9 seeds 451 to 500.
        playRandomGame(static_cast<std::uint64_t>(GetParam() * kGamesABatch + game + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGames, testing::Range(0, kBatches));

}  // namespace
}  // namespace crumb
