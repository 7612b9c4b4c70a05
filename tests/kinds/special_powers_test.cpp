// Every special fired and combined on a 7 x 7 board, square and hexagon: which cells go, and when.
#include <sstream>

#include "kind_test_support.h"

namespace crumb {
namespace {

// The side is odd, so three cells lie on either side of kCentre. The cells below and the drawings
// in kPatterns are laid out for 7 and have to change with it.
constexpr int kSide = 7;
constexpr Cell kCentre{3, 3};
constexpr Cell kAbove{3, 4};
constexpr std::array kBlueCorners{Cell{0, 0}, Cell{6, 6}};
/// Every wait ends on a frame, so a chain of waits runs up to two frames late.
constexpr double kLateness = 0.05;

/// No two neighbours are alike, and the only blue pieces are the two given and two corners.
std::string boardWith(std::string_view above, std::string_view centre) {
    std::string drawing;
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; ++x) {
            const Cell cell{x, y};
            // A step right changes the index by 1, a step up by 2 and a diagonal step by 3 or 1.
            // None is a multiple of 5, so neighbours differ on the hexagon board too. The centre
            // gives (3 + 6) % 5 = 4, a 'p', until its word replaces it.
            std::string word(1, std::ranges::count(kBlueCorners, cell) > 0 ? 'b' : "ygrnp"[(x + 2 * y) % 5]);
            if (cell == kAbove && !above.empty()) word = above;
            if (cell == kCentre) word = centre;
            drawing += word + " ";
        }
        drawing += "/ ";
    }
    return drawing;
}

/// Drags the piece `above` onto the piece `centre`, or without `above` strikes the centre, and lets it play out.
class Firing {
public:
    // The constructor runs the whole scenario, so the tests just read results afterwards. The
    // views are used up in building the drawing and need not outlive the constructor.
    Firing(std::string_view above, std::string_view centre, bool hexagon)
        : level_{boardWith(above, centre), {.hexagon = hexagon, .adjust = holdPiecesUp}} {
        gm().NumOfActiveType = 1;  // so that a colour bomb picks blue
        if (above.empty()) {
            TestLevel::at(kCentre).destroyBox();
        } else {
            gm().draggedFromHere(kAbove, kCentre);
        }
        level_.waitFor(
            "every counter to be back at zero", [] { return !gm().hasRunningEffects(); }, 10);
        // Read before settle(), so it measures the time until the counters are back and not until
        // the board is at rest. Cells may still go later: a wave's corner goes at 0.5 s where
        // `lasted` is 0.2.
        lasted = log.age();
        level_.settle();
        EXPECT_FALSE(gm().hasRunningEffects());
        EXPECT_EQ(gm().moves, above.empty() ? 0 : 1);
    }

private:
    // Declared before `log`, so the level exists when the log is constructed and is still there
    // when the log is destroyed. Members follow declaration order, so swapping the two blocks
    // would turn this round.
    TestLevel level_;

public:
    EffectLog log;
    double lasted = 0;
};

// The window is lopsided because waits end late, not early: 0.2 accepts values above 0.199 and
// below 0.25. An expected -1, for a piece that stays, goes through the same test.
testing::AssertionResult isAt(double actual, double expected) {
    if (actual > expected - 0.001 && actual < expected + kLateness) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " s, expected " << expected << " s";
}

/// Rows from the top, the square board beside the hexagon one: the tenth of a second in which each cell's piece goes.
void expectTimes(const EffectLog& log, const std::string& times, bool hexagon) {
    std::istringstream words{times};
    for (int y = kSide - 1; y >= 0; --y) {
        for (int column = 0; column < 2 * kSide; ++column) {
            std::string word;
            // ASSERT_TRUE leaves only this function, so a drawing with too few words ends the
            // comparison here while the calling test carries on.
            ASSERT_TRUE(words >> word);
            // The word is read before it is skipped, which keeps the stream in step: a row has 14
            // words, the first seven for the square board and the rest for the hexagon one.
            if ((column >= kSide) != hexagon) continue;
            const Cell cell{column % kSide, y};
            EXPECT_TRUE(isAt(log.destroyedAt(cell), word == "." ? -1 : std::stod(word) / 10)) << cell.x << "," << y;
        }
    }
}

// Steps along the row plus steps along the column, 0.05 s apiece, on both board shapes. Corner {0,
// 0} is 3 + 3 steps away and goes after 0.3 s.
double waveReaches(Cell cell) {
    return 0.05 * (std::abs(cell.x - kCentre.x) + std::abs(cell.y - kCentre.y));
}

/// Line pieces, bombs and colour bombs that have counted towards their goals.
std::array<int, 3> used() {
    // These levels ask for no specials, so the needs start at zero and a counted special takes its
    // need one lower. A need of -2 therefore reads as two used.
    return {-wc().SpecialHVNeed, -wc().SpecialBoomNeed, -wc().SpecialRainbowNeed};
}

// An empty `above` stands for a strike on the centre. `lasts` is compared with Firing::lasted, in
// seconds, and `used` has the order of used().
struct Pairing {
    const char* above;
    const char* centre;
    double lasts;
    std::array<int, 3> used;
};

// Pairings share a drawing when they clear the same cells at the same times, even if they last
// differently, as two line pieces do with 0.8 and 0.9 s.
struct Pattern {
    std::vector<Pairing> pairings;
    const char* times;
};

// clang-format off
const Pattern kPatterns[] = {
    {{{"", "b-", 0.6, {1, 0, 0}}}, R"(
        . . . . . . .     . . . . . . .
        . . . . . . .     . . . . . . .
        . . . . . . .     2 1 . . . 1 2
        2 1 0 0 0 1 2     . . 0 0 0 . .
        . . . . . . .     . 1 0 . 0 1 .
        . . . . . . .     2 . . . . . 2
        . . . . . . .     . . . . . . .)"},
    {{{"", "b|", 0.7, {1, 0, 0}}}, R"(
        . . . 2 . . .     . . . 2 . . .
        . . . 1 . . .     . . . 1 . . .
        . . . 0 . . .     . . . 0 . . .
        . . . 0 . . .     . . . 0 . . .
        . . . 0 . . .     . . . 0 . . .
        . . . 1 . . .     . . . 1 . . .
        . . . 2 . . .     . . . 2 . . .)"},
    {{{"", "b*", 4.5, {0, 1, 0}}}, R"(
        . . . .  . . .    . . . .  . . .
        . . . .  . . .    . . . .  . . .
        . . 1 1  1 . .    . . . 1  . . .
        . . 1 21 1 . .    . . 1 21 1 . .
        . . 1 1  1 . .    . . 1 1  1 . .
        . . . .  . . .    . . . .  . . .
        . . . .  . . .    . . . .  . . .)"},
    {{{"", "@", 4.5, {0, 0, 1}}}, R"(
        .  . . . . . 25   .  . . . . . 25
        .  . . . . . .    .  . . . . . .
        .  . . . . . .    .  . . . . . .
        .  . . 0 . . .    .  . . 0 . . .
        .  . . . . . .    .  . . . . . .
        .  . . . . . .    .  . . . . . .
        25 . . . . . .    25 . . . . . .)"},
    {{{"b-", "b-", 0.8, {2, 0, 0}}, {"b-", "b|", 0.8, {2, 0, 0}},
      {"b|", "b-", 0.9, {2, 0, 0}}, {"b|", "b|", 0.9, {2, 0, 0}}}, R"(
        . . . 4 . . .     . . . 4 . . .
        . . . 3 . . .     . . . 3 . . .
        . . . 3 . . .     4 3 . 3 . 3 4
        4 3 2 3 2 3 4     . . 2 3 2 . .
        . . . 2 . . .     . 3 2 2 2 3 .
        . . . 3 . . .     4 . . 3 . . 4
        . . . 4 . . .     . . . 4 . . .)"},
    {{{"b*", "b-", 2.2, {0, 1, 0}}, {"b*", "b|", 2.2, {0, 1, 0}},
      {"b-", "b*", 2.2, {0, 1, 0}}, {"b|", "b*", 2.2, {0, 1, 0}}}, R"(
        . . 4 4 4 . .     . . . 4 . . .
        . . 3 3 3 . .     . . . 3 . . .
        4 3 3 3 3 3 4     4 3 . 3 . 3 4
        4 3 3 3 3 3 4     . . 3 3 3 . .
        4 3 3 3 3 3 4     . 3 3 3 3 3 .
        . . 3 3 3 . .     4 . . 3 . . 4
        . . 4 4 4 . .     . . . 4 . . .)"},
    {{{"b*", "b*", 4.2, {0, 2, 0}}}, R"(
        . 3 3 3  3 3 .    . . . 3  . . .
        . 3 3 3  3 3 .    . 3 3 3  3 3 .
        . 3 3 23 3 3 .    . 3 3 23 3 3 .
        . 3 3 23 3 3 .    . 3 3 23 3 3 .
        . 3 3 3  3 3 .    . 3 3 3  3 3 .
        . 3 3 3  3 3 .    . . 3 3  3 . .
        . . . .  . . .    . . . .  . . .)"},
    {{{"@", "b", 3.2, {0, 0, 1}}, {"b", "@", 3.2, {0, 0, 1}}}, R"(
        .  . . .  . . 12  .  . . .  . . 12
        .  . . .  . . .   .  . . .  . . .
        .  . . 12 . . .   .  . . 12 . . .
        .  . . 12 . . .   .  . . 12 . . .
        .  . . .  . . .   .  . . .  . . .
        .  . . .  . . .   .  . . .  . . .
        12 . . .  . . .   12 . . .  . . .)"},
};
// clang-format on

class SpecialPowers : public testing::TestWithParam<bool> {
protected:
    static bool hexagon() { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Boards, SpecialPowers, testing::Bool(),
                         [](const auto& shape) { return shape.param ? "Hexagon" : "Square"; });

TEST_P(SpecialPowers, ClearTheirPatternsOnTime) {
    for (const auto& [pairings, times] : kPatterns) {
        for (const Pairing& pairing : pairings) {
            SCOPED_TRACE(std::string{pairing.above} + " onto " + pairing.centre);
            const Firing firing{pairing.above, pairing.centre, hexagon()};
            expectTimes(firing.log, times, hexagon());
            EXPECT_TRUE(isAt(firing.lasted, pairing.lasts));
            EXPECT_EQ(used(), pairing.used);
        }
    }
}

TEST_P(SpecialPowers, AColourBombTurnsAColourIntoItsPartnerAndFiresThemInTurn) {
    for (const std::string partner : {"b-", "b|", "b*"}) {
        for (const bool dragged : {true, false}) {
            SCOPED_TRACE(partner + (dragged ? " dragged" : ""));
            // The conditional expressions make temporary strings that die with this statement,
            // which is enough because Firing reads them in its constructor alone.
            const Firing firing{dragged ? partner : "@", dragged ? "@" : partner, hexagon()};
            const bool bombs = partner == "b*";
            EXPECT_TRUE(isAt(firing.log.destroyedAt(dragged ? kAbove : kCentre), 0.2));

            // The cell where the colour bomb was drawn fires along with the two blue corners.
            // Their order is left open, so the times are sorted and the start and gaps checked:
            // 0.8, 1.3 and 1.8 s for line pieces.
            std::array times{firing.log.destroyedAt(dragged ? kCentre : kAbove),
                             firing.log.destroyedAt(kBlueCorners[0]), firing.log.destroyedAt(kBlueCorners[1])};
            std::ranges::sort(times);
            // A struck bomb's own cell goes after 2.1 s, as in kPatterns, hence 0.8 + 2.1 = 2.9.
            EXPECT_TRUE(isAt(times[0], bombs ? 2.9 : 0.8));
            EXPECT_TRUE(isAt(times[1] - times[0], 0.5));
            EXPECT_TRUE(isAt(times[2] - times[1], 0.5));
            EXPECT_EQ(used(), (bombs ? std::array{0, 3, 1} : std::array{3, 0, 1}));
        }
    }
}

TEST_P(SpecialPowers, WavesRunOverTheWholeBoard) {
    // A special dragged onto `&` is swept away without counting, so its `used` stays zero. `waves`
    // is the number of BOMB animations expected in the log.
    const struct {
        Pairing pairing;
        int waves;
    } cases[] = {
        {{"", "&", 0, {}}, 1},     {{"&", "b", 0.2, {}}, 1},  {{"b", "&", 0.2, {}}, 2},
        {{"&", "&", 0.2, {}}, 2},  {{"b-", "&", 0.2, {}}, 2}, {{"b|", "&", 0.2, {}}, 2},
        {{"b*", "&", 0.2, {}}, 2}, {{"@", "&", 0.2, {}}, 2},  {{"@", "@", 1.2, {0, 0, 2}}, 1},
    };
    for (const auto& [pairing, waves] : cases) {
        SCOPED_TRACE(std::string{pairing.above} + " onto " + pairing.centre);
        const Firing firing{pairing.above, pairing.centre, hexagon()};
        const double begins = gm().moves * 0.2;
        for (const Board* board : gm().board) {
            const Cell cell = board->arrayRef;
            // With two colour bombs the cell above the centre goes as the wave starts, at 0.2 s,
            // and not one step later at 0.25 s.
            const bool merged = cell == kAbove && pairing.used[2] == 2;
            EXPECT_TRUE(isAt(firing.log.destroyedAt(cell), begins + (merged ? 0 : waveReaches(cell))));
        }
        EXPECT_EQ(firing.log.count(animType::BOMB), waves);
        EXPECT_TRUE(isAt(firing.lasted, pairing.lasts));
        EXPECT_EQ(used(), pairing.used);
    }
}

TEST_P(SpecialPowers, AWaveFiresTheSpecialItWasDraggedOnto) {
    for (const Pairing& pairing : {Pairing{"&", "b-", 0.2, {1, 0, 0}}, Pairing{"&", "b|", 0.2, {1, 0, 0}},
                                   Pairing{"&", "b*", 0.2, {0, 1, 0}}, Pairing{"&", "@", 0.2, {0, 0, 1}}}) {
        SCOPED_TRACE(pairing.centre);
        const Firing firing{pairing.above, pairing.centre, hexagon()};
        // 0.25 s is 0.2 for the drag and 0.05 for one step of the wave. With a bomb the cell goes
        // 2.1 s later still, the delay of a struck bomb's own cell.
        EXPECT_TRUE(isAt(firing.log.destroyedAt(kAbove), pairing.used[1] == 1 ? 2.35 : 0.25));
        EXPECT_TRUE(std::ranges::none_of(gm().board, &Board::isFilled)) << TestLevel::picture();
        EXPECT_EQ(used(), pairing.used);
    }
}

}  // namespace
}  // namespace crumb
