/*
 * Follows a swap from the touch or drag to its result: accepted, sent back, or refused. Some tests
 * go through screen positions, others call the game manager directly to leave the touch handling
 * out. Cells trade their pieces at once and the slide follows, so a picture taken right after a
 * swap already shows whether it was taken.
 */
#include "platform/draw/painter.h"
#include "player_data/game_data_manager.h"
#include "support/test_level.h"

namespace crumb {
namespace {

constexpr auto kOneMove = "b b y b g";

TEST(Swap, ALineOfThreeScores96AndCostsAMove) {
    TestLevel level{kOneMove};
    level.play({3, 0}, {2, 0});
    EXPECT_EQ(level.picture(), ". . . y g");
    // Each piece gives 20 points, raised to 32 by the first combo, and there are three of them.
    EXPECT_EQ(gm().score, 96);
    EXPECT_EQ(gm().moves, 1);
    EXPECT_EQ(gm().matchCount[0], 3);
}

TEST(Swap, WithoutALineItComesBackForFree) {
    TestLevel level{kOneMove};
    level.swap({3, 0}, {4, 0});
    EXPECT_EQ(level.picture(), "b b y g b");
    // The swap is now on its way back, and input stays closed until it is home.
    level.wait(0.25F);
    EXPECT_FALSE(gm().canMove());
    level.settle();
    EXPECT_EQ(level.picture(), kOneMove);
    EXPECT_EQ(gm().moves, 0);
}

TEST(Swap, TheDraggedPiecePassesOverItsPartnerThereAndBack) {
    TestLevel level{kOneMove};
    const PieceRef dragged = level.at({3, 0}).piece();
    const PieceRef partner = level.at({4, 0}).piece();
    const auto depthOf = [](const PieceRef& piece) { return Placement::from(*piece->thisPiece).depth; };
    level.swap({3, 0}, {4, 0});
    for (int frame = 0; frame < 30; ++frame) {
        // The smaller depth is drawn in front. Thirty frames at 45 a second cover two thirds of a
        // second of the slide.
        EXPECT_LT(depthOf(dragged), depthOf(partner)) << "frame " << frame;
        level.wait(1 / 45.F);
    }
    level.settle();
    level.wait(0.5F);
    EXPECT_EQ(level.picture(), kOneMove);
    EXPECT_EQ(depthOf(dragged), depthOf(partner)) << "at rest";
}

TEST(Swap, TwoTapsOnNeighboursSwapThem) {
    TestLevel level{kOneMove};
    level.touch(placeOfCell({0, 0}));
    level.touch(placeOfCell({2, 0}));
    // PieceX holds the column of the tap that waits for a partner.
    EXPECT_EQ(Commondata::PieceX, 2) << "too far away, so it is the new first tap";
    EXPECT_TRUE(gm().DianjiTishikuang->active());
    level.touch(placeOfCell({3, 0}));
    level.settle();
    EXPECT_EQ(level.picture(), ". . . y g");
    EXPECT_FALSE(gm().DianjiTishikuang->active());
}

TEST(Swap, LettingGoOverTheDraggedPieceIsNoTap) {
    TestLevel level{kOneMove};
    level.drag(placeOfCell({3, 0}), placeOfCell({4, 0}), 12);
    // The dragged piece lies under the finger on release, and counting that as a tap would store
    // its column here.
    EXPECT_EQ(Commondata::PieceX, -1);
}

TEST(Swap, HexagonsTakeSixDragsButOnlyFourTaps) {
    TestLevel level{"g y r / b b n / p r g", {.hexagon = true}};
    level.touch(placeOfCell({2, 1}));
    // This cell is one column across and one row up. It touches {2, 1} on hexagons, so the drag
    // below swaps the pair that two taps leave alone.
    level.touch(placeOfCell({1, 2}));
    EXPECT_EQ(level.picture(), "g y r / b b n / p r g");
    level.swap({2, 1}, {1, 2});
    EXPECT_EQ(level.picture(), "g n r / b b y / p r g");
}

TEST(Swap, IsRefusedSilently) {
    // In turn: a wall between the cells, a lock, frost on the dragged piece, and no partner. The
    // second drag leads off the five-cell board.
    for (const auto* board : {"b b y | b g", "b b y:lock b g", "b b y b:frost g", "b b . b g"}) {
        TestLevel level{board};
        const std::string before = level.picture();
        gm().draggedFromHere({3, 0}, {2, 0});
        gm().draggedFromHere({4, 0}, {5, 0});
        level.step(2);
        EXPECT_EQ(level.picture(), before);
    }
}

TEST(Swap, InputIsClosedWhilePausedAndDuringAMove) {
    TestLevel level{"b b y b g g r g"};
    Commondata::pause = true;
    level.swap({3, 0}, {2, 0});
    EXPECT_EQ(level.picture(), "b b y b g g r g");
    Commondata::pause = false;
    level.swap({3, 0}, {2, 0});
    level.wait(0.25F);
    // This would line up three g, so g and r keeping their places shows that it was ignored during
    // the first move.
    level.play({7, 0}, {6, 0});
    EXPECT_EQ(level.picture(), ". . . y g g r g");
}

TEST(Swap, ATutorialLetsOnlyItsOwnSwapThrough) {
    TestLevel level{"? ? ? ? ? / ? ? ? ? ? / ? ? ? ? ? / ? ? ? ? ? / ? ? ? ? ?"};
    level.wait(1);
    Guidedata::guide_state = true;
    Guidedata::current_level = Guidedata::current_guide_level = 0;
    gm().draggedFromHere({0, 0}, {1, 0});
    EXPECT_FALSE(level.at({0, 0}).isFalling);
    EXPECT_FALSE(Guidedata::guide_state_wait);
    gm().draggedFromHere({3, 2}, {3, 3});
    EXPECT_TRUE(level.at({3, 2}).isFalling);
    // The step is done only by a swap that counts; one that goes back leaves the step open.
    level.wait(1);
    // The pieces are random, so the swap may or may not make a line. Whichever happened, exactly
    // one of the two flags must be set.
    EXPECT_EQ(Guidedata::guide_state_wait, gm().moves == 1);
    EXPECT_EQ(Guidedata::guide_swap_undone, gm().moves == 0);
}

TEST(Swap, StartingTwiceOnlyReopensInput) {
    TestLevel level{kOneMove};
    const RunningEffect underWay{*gm().pieceKind(PieceKind::Bomb).effectCounter()};
    gm().hold(InputHold::Booster);
    gm().hold(InputHold::LastMove);
    ASSERT_FALSE(gm().canMove() || gm().canSwap());
    gm().StartGame();
    // The effect is still in scope here, so it is the second start that cleared the count.
    EXPECT_FALSE(gm().hasRunningEffects());
    level.play({3, 0}, {2, 0});
    EXPECT_EQ(gm().score, 96);
}

}  // namespace
}  // namespace crumb
