// How specials are made, and how they get on with the other things on a board.
#include <gmock/gmock.h>

#include "kind_test_support.h"
#include "level_screen/effects/lifetimes.h"
#include "level_screen/effects/piece_echo.h"
#include "platform/scene/world.h"

namespace crumb {
namespace {

// Swaps or fires specials on drawn boards and checks which are made, what they clear, how they are
// counted and how they combine. A picture is compared at rest or, where an effect is the point, at
// a chosen moment while it still plays. Tests about the making of specials use holdPiecesUp, so
// that the gaps stay where pieces were and the special stays where it was made. The effect counter
// belongs to the kind, so tests with two specials of a kind watch one shared count.
TEST(Specials, AreMadeByTheirShapesWhereThePieceWasMovedTo) {
    // Three in line leave nothing, four in a row leave g|, four in a column g-, two crossing lines
    // of three g* and five in line @. On a hexagon board lines also run aslant: after the swap in
    // the eighth case the four lie at (0,0), (1,1), (2,1) and (3,2).
    const struct {
        bool hexagon;
        const char* before;
        Cell from, to;
        const char* after;
    } cases[] = {
        {false, ". . g . / g g y .", {2, 1}, {2, 0}, ". . y . / . . . ."},
        {false, ". . g . / g g y g", {2, 1}, {2, 0}, ". . y . / . . g| ."},
        {false, "g . / y g / g . / g .", {1, 2}, {0, 2}, ". . / g- y / . . / . ."},
        {false, ". g . . / . g . . / g y g g", {0, 0}, {1, 0}, ". . . . / . . . . / y g* . ."},
        {false, ". . g . / g g y g / . . g . / . . g .", {2, 3}, {2, 2}, ". . y . / . . g* . / . . . . / . . . ."},
        {false, ". . g . . / g g y g g", {2, 1}, {2, 0}, ". . y . . / . . @ . ."},
        {true, "g . / y g / g . / g .", {1, 2}, {0, 2}, ". . / g- y / . . / . ."},
        {true, ". . g g / . g y . / g . . .", {2, 2}, {2, 1}, ". . y . / . . g| . / . . . ."},
        {true, "g g g . / . . y g / . . . .", {2, 2}, {2, 1}, ". . y . / . . g| . / . . . ."},
        {true, ". . g / . g y / g . g / . . g", {2, 3}, {2, 2}, ". . y / . . g* / . . . / . . ."},
        {true, ". . g g g / . g y . . / g . . . .", {2, 2}, {2, 1}, ". . y . . / . . @ . . / . . . . ."},
    };
    for (const auto& [hexagon, before, from, to, after] : cases) {
        TestLevel level{before, {.hexagon = hexagon, .adjust = holdPiecesUp}};
        level.play(from, to);
        EXPECT_EQ(level.picture(), after) << before;
    }
}

TEST(Specials, HoldNothingUpWithParticlesThatHaveNoTileToFlyTo) {
    for (const bool tiled : {true, false}) {
        TestLevel level{". . g . / g g y g", {.adjust = holdPiecesUp}};
        BoardPanel& origin = level.at({2, 0}).panel;
        if (!tiled) {
            // The tile goes back to its pool, and the pointer is cleared so that the cell no
            // longer refers to an object it has given up.
            ZeltUtils::release(ZeltUtils::panelPoolName, origin.defaultPanel);
            origin.defaultPanel = nullptr;
        }
        const EffectCounter& counter = *gm().pieceKind(PieceKind::Vertical).effectCounter();
        level.swap({2, 1}, {2, 0});
        // Waits only until the special exists. Settling would let the particles land, and the
        // count would be 0 in both cases.
        level.waitFor("the column piece", [&] { return level.at({2, 0}).holds(PieceKind::Vertical); });
        // Four pieces merge and one of them becomes the special, so three send a particle. With no
        // tile to fly to there is none, and nothing is left to wait for.
        EXPECT_EQ(counter.count(), tiled ? 3 : 0) << "one particle from each of the three merged pieces";
        level.settle();
        EXPECT_EQ(counter.count(), 0);
    }
}

TEST(Specials, ALineOfSixMakesAWaveThatScoresFiftyAPiece) {
    for (const bool hexagon : {false, true}) {
        TestLevel level{hexagon ? ". . . . . g / . . . g g . / . g g . . . / g . . . . r" : "g g g g g g r",
                        {.hexagon = hexagon, .adjust = holdPiecesUp}};
        EXPECT_EQ(level.picture(), hexagon ? ". . . . . . / . . . . . . / . . . . . . / & . . . . r" : "& . . . . . r");
        const auto before = gm().score;
        // Clears the combo left by the match of six, so that it cannot enter the score measured
        // here.
        gm().currentCombo = 0;
        level.at({0, 0}).destroyBox();
        level.settle();
        // Two pieces are left on the board, the wave itself and r, and 2 * 50 is 100.
        EXPECT_EQ(gm().score - before, 100);
    }
}

TEST(Specials, AMatchedBombStillLeavesTheSpecialOfItsLine) {
    TestLevel level{"r . g* . / g g y g", {.adjust = holdPiecesUp}};
    // The bomb is the third of four in the line. Its blast takes the y that was swapped above it,
    // the r at {0, 1} is out of reach, and the column piece must survive on the cell that was
    // blasted.
    level.play({2, 1}, {2, 0});
    EXPECT_EQ(level.picture(), "r . . . / . . g| .");
    EXPECT_EQ(wc().SpecialBoomNeed, -1);
}

TEST(Specials, AnEffectThatOutlivesAContinueDoesNotCancelTheNextOne) {
    TestLevel level{"b* :block :block g*"};
    const EffectCounter& counter = *gm().pieceKind(PieceKind::Bomb).effectCounter();
    level.at({0, 0}).destroyBox();
    // Long enough for the first bomb to be under way, so that its effect is still pending when the
    // game goes on.
    level.wait(4);
    gm().StartGame();
    EXPECT_EQ(counter.count(), 0);
    level.at({3, 0}).destroyBox();
    level.wait(1);
    // Had the end of the first effect been taken off the new count, this would be 0 while the
    // second bomb still burns.
    EXPECT_EQ(counter.count(), 1);
    level.settle();
    EXPECT_EQ(counter.count(), 0);
}

TEST(Specials, ThatKeepTheirColourCountForItOnceAsThePieceTheyWereMadeFrom) {
    const auto collectGreen = [](LevelFile& file) {
        file.target.isGetTypesGame = true;
        // The goal of 20 is far above the 4 or 5 collected here, so the level does not end during
        // the test.
        file.target.numToGet[2] = 20;
    };
    const struct {
        const char* drawing;
        Cell from, special;
        int made;
    } cases[] = {
        {". . g . / g g y g", {2, 1}, {2, 0}, 4},
        {". . g / . . g / g g y / . . g", {2, 0}, {2, 1}, 5},
    };
    for (const auto& [drawing, from, special, made] : cases) {
        TestLevel level{drawing, {.edit = collectGreen, .adjust = holdPiecesUp}};
        level.play(from, special);
        // If no special were made, firing it below would prove nothing, so the test stops here.
        ASSERT_TRUE(level.at(special).isFilled() && !level.at(special).holds(PieceKind::Normal)) << drawing;
        // The piece that became the special is counted along with those merged into it: a line of
        // four gives 4, two crossing lines of three that share a cell give 5.
        EXPECT_EQ(gm().matchCount[2], made) << drawing;
        EXPECT_EQ(screen().typeCurrentCount, made);
        level.at(special).destroyBox();
        level.settle();
        EXPECT_EQ(gm().matchCount[2], made) << drawing << ": not again when it fires";
        EXPECT_EQ(screen().typeCurrentCount, made);
    }
}

TEST(LinePiece, ShowsItsMakingOnItsOwnCellThoughAnotherIsMadeAtOnce) {
    TestLevel level{"g g y g / y y g y", {.adjust = holdPiecesUp}};
    const EffectLog log;
    // One swap completes both rows, g below and y above, so two column pieces are made in the same
    // step.
    level.play({2, 1}, {2, 0});
    ASSERT_EQ(level.picture(), ". . g| . / . . y| .");
    // The order of the two does not matter, only that each cell has its own effect and neither has
    // both.
    EXPECT_THAT(log.cells(animType::HECHENG), testing::UnorderedElementsAre(Cell{2, 0}, Cell{2, 1}));
}

TEST(LinePiece, SweepEndsAtASilverCoin) {
    TestLevel level{"b b y b- g $ r"};
    // The line piece fires from x = 2. The sweep takes y, g and the coin at x = 5 and stops there,
    // so r at x = 6 is spared.
    level.swap({2, 0}, {3, 0});
    level.wait(1);
    EXPECT_EQ(level.picture(), ". . . . . . r");
}

TEST(Specials, CutAFlowerOnceFromItsTop) {
    // A column piece passes four flowers and still cuts only the top two. A row piece cuts the top
    // two even when it hits the flower at y = 1, and a flower standing alone is not cut but lets
    // the sweep through to r.
    const struct {
        const char* before;
        Cell fired;
        const char* after;
    } cases[] = {
        {". :flower / . :flower / . :flower / b- :flower / . :pot",
         {0, 1},
         ". . / . . / . :flower / . :flower / . :pot"},
        {"b| / :flower / :flower / :flower / :flower / :pot", {0, 5}, ". / . / . / :flower / :flower / :pot"},
        {"b- :flower r / . . . / . . .", {0, 2}, ". :flower . / . . . / . . ."},
    };
    for (const auto& [before, fired, after] : cases) {
        TestLevel level{before, {.adjust = holdPiecesUp}};
        level.at(fired).destroyBox();
        level.settle();
        EXPECT_EQ(level.picture(), after) << before;
    }
}

TEST(BombPiece, BlastsAgainWhereItHasFallen) {
    TestLevel level{":block b* :block / :block y :block / r_ g r_ / :block :rock3 :block"};
    // The first blast, from y = 3, takes y, so the bomb falls one row and comes to rest on g. The
    // second takes g and both r_ in the row below it. The rock two rows down is out of reach of
    // both and keeps its 3 layers.
    level.at({1, 3}).destroyBox();
    level.settle();
    EXPECT_EQ(level.picture(), ":block . :block / :block . :block / . . . / :block :rock3 :block");
    EXPECT_NEAR(gm().pieceManager->localPosition.y, 0, 1e-4) << "the shake has ended where it began";
}

TEST(ColourBomb, SparesCoveredAndShutPiecesAndFiresSpecials) {
    TestLevel level{"@ g r g:lock r g:frost r g0 r g:monster3 :block :block g* y", {.adjust = holdPiecesUp}};
    level.swap({0, 0}, {1, 0});
    // Stops between the two blasts of g*: the first has already taken y, but the piece is still on
    // the board. After settling it would be gone.
    level.wait(1.5F);
    EXPECT_EQ(level.picture(), ". . r g:lock r g:frost r g0 r g:monster3 :block :block g* .");
    EXPECT_EQ(Vec2{level.at({12, 0}).piece()->thisPiece->localPosition}, Vec2{level.at({12, 0}).localPos})
        << "the bomb burns its fuse on its own cell";
    level.settle();
}

// Drawn into the bomb, they have died there: no crumbs burst again in their empty cells.
TEST(ColourBomb, ThePiecesThatItDrawsInDieOnlyOnce) {
    TestLevel level{"@ g r g r g"};
    std::vector<Vec2> targets;
    // The bomb itself bursts where it was swapped to, the second cell.
    for (const int x : {0, 3, 5}) targets.push_back(Vec2{level.at({x, 0}).position});
    level.swap({0, 0}, {1, 0});
    int bursts = 0;
    // 90 frames of 1/45 second cover two seconds. A burst is counted in each frame where it is
    // seen, so the number is not one of bursts, and only zero is meaningful.
    for (int frame = 0; frame < 90; ++frame) {
        level.wait(1 / 45.F);
        for (PieceEcho* echo : world().root().getAll<PieceEcho>()) {
            const Node& burst = echo->node();
            bursts += burst.active() && std::ranges::count(targets, Vec2{burst.position()}) > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(level.picture(), ". . r . r .");
    EXPECT_EQ(bursts, 0);
}

// The board stands still for a second after the clear: the bomb's own effect plays on in its cell all that time.
TEST(ColourBomb, SomethingMovesInItsCellWhileTheHolesStandStill) {
    TestLevel level{"@ g r g r g"};
    const Vec2 cell{level.at({1, 0}).position};
    // An effect counts when its node is active and less than half a unit from the cell's centre.
    const auto playingThere = [cell] {
        return std::ranges::any_of(world().root().getAll<Lifespan>(), [cell](Lifespan* effect) {
            return effect->node().active() && glm::distance(Vec2{effect->node().position()}, cell) < 0.5F;
        });
    };
    level.swap({0, 0}, {1, 0});
    int frame = 0;
    while (level.picture() != ". . r . r ." && frame++ < 200) level.wait(1 / 45.F);
    // If the clear never shows, the loop leaves frame at 201 and the test ends here instead of
    // measuring the wrong moment.
    ASSERT_LT(frame, 200);
    // Collecting the frames instead of a single flag makes a failure show when in the pause the
    // cell was still. The 42 frames are about 0.93 seconds, just inside the second of standing
    // still.
    std::vector<int> stillFrames;
    for (int pause = 0; pause < 42; ++pause) {
        if (!playingThere()) stillFrames.push_back(pause);
        level.wait(1 / 45.F);
    }
    EXPECT_EQ(stillFrames, std::vector<int>{});
    level.settle();
}

TEST(ColourBomb, IsUsedUpWhenItsPartnerMakesALineUnderIt) {
    TestLevel level{"r y r / n g n / g @ g"};
    // The swap puts g between the two at the bottom, and that match counts while the bomb sits
    // above it. The bomb vanishes without taking r or n, and y falls through to the bottom row.
    level.play({1, 0}, {1, 1});
    EXPECT_EQ(level.picture(), ". . . / r . r / n y n");
}

TEST(ColourBomb, SwallowsWhatFallsIntoItsPlaceButAPrize) {
    // Firing the bomb lets the piece above drop into its cell. Ordinary pieces, line pieces,
    // silver coins and even a second colour bomb are swallowed, while L and T land there unharmed.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"b / @", ". / ."}, {"b- / @", ". / ."}, {"@ / @", ". / ."},
        {"$ / @", ". / ."}, {"L / @", ". / L"},  {"T / @", ". / T"},
    };
    for (const auto& [before, after] : cases) {
        TestLevel level{before};
        level.at({0, 0}).destroyBox();
        level.settle();
        EXPECT_EQ(level.picture(), after) << before;
    }
}

TEST(Specials, CombineOnlyWithWhatTheyKnow) {
    for (const char* pair : {"@ L", "@ b%", "& L", "b- g", "b* g"}) {
        TestLevel level{pair};
        // The swap neither matches nor combines, so the pieces return to their places and no move
        // is spent. This holds for a line piece or a bomb beside an ordinary piece too.
        level.play({0, 0}, {1, 0});
        EXPECT_EQ(level.picture(), pair);
        EXPECT_EQ(gm().moves, 0);
    }
}

}  // namespace
}  // namespace crumb
