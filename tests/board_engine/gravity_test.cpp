/*
 * Builds small boards from text, lets them play for a while or to rest, and compares where the
 * pieces ended. Drawings list the rows from the top, while cells are addressed as {x, y} with y
 * counted up from the bottom, so the last row written is y 0. Settings go in through an adjust
 * callback that is handed the scene. One of the tests on holes instead keeps its board still and
 * compares the engine's answers with a slow recursive walk.
 */
#include <algorithm>

#include "platform/core/random.h"
#include "platform/draw/painter.h"
#include "platform/scene/camera.h"
#include "support/test_level.h"

namespace crumb {
namespace {

TEST(Gravity, PiecesFallSlideAndStop) {
    struct Case {
        const char* before;
        const char* after;
        bool hexagon = false;
    };
    // Edges such as _ and | are left out of the picture that comes back, so "b_ / ." at rest reads
    // "b / .". Where both upper neighbours could slide into the gap, the left one wins: b goes and
    // g stays. A wall between y and the gap turns that round, and g slides. On hexagons y ends in
    // the gap and b in y's old cell.
    for (const Case& c : std::initializer_list<Case>{
             {"b / g / . / .", ". / . / b / g"},
             {"b_ / .", "b / ."},
             {"b:lock / .", "b:lock / ."},
             {"b / g / # / # / .", ". / b / # / # / g"},
             {"b / :pit / .", "b / :pit / ."},
             {"b :block g / y . r", ". :block g / y b r"},
             {"b :block g / y | . r", "b :block . / y g r"},
             {"b_ :block g_ / y . r", "b :block g / y . r"},
             {":block :block / b . / y .", ":block :block / . . / y b"},
             {"b :block g / y . r", ". :block g / b y r", true},
         }) {
        // Building the level also settles it unless settle is false, so the picture read next is
        // the final one.
        TestLevel level{c.before, {.hexagon = c.hexagon}};
        EXPECT_EQ(level.picture(), c.after) << c.before;
    }
}

// It starts a cell above, over the scenery, where none of it may show.
TEST(Gravity, ANewPieceShowsOnlyWhatHasPassedTheBoardsEdge) {
    for (const bool hexagon : {false, true}) {
        SCOPED_TRACE(hexagon ? "hexagons" : "squares");
        TestLevel level{"r b / y b / g y / r b", {.hexagon = hexagon, .refill = true}};
        const Board& top = level.at({1, 3});
        const auto onScreen = [](Vec3 point) { return Camera::main()->worldToScreen(point); };
        const Vec2 centre = onScreen(top.position);
        const float pitch = glm::distance(centre, onScreen(level.at({1, 2}).position));
        // This puts b under the two b in the right column, so the line takes the top cell too and
        // a new piece must enter there.
        level.swap({1, 0}, {1, 1});
        int entering = 0;
        for (int frame = 0; frame < 150; ++frame) {
            level.wait(1 / 45.F);
            const Node* object = top.isFilled() ? top.piece()->thisPiece.get() : nullptr;
            // Frames with no piece in the cell, or with one already at its place, say nothing
            // about the edge.
            if (!object || object->position().y <= top.position.y + 0.01F) continue;
            ++entering;
            const Rect shown = Placement::from(*object).clip;
            EXPECT_TRUE(shown.contains(centre)) << "frame " << frame;
            // The cell reaches half a pitch from its centre, so 0.55 lies just outside it.
            EXPECT_FALSE(shown.contains(centre + Vec2{0, pitch * 0.55F})) << "frame " << frame;
        }
        // Without this count the loop would also pass if no frame had caught a piece on its way
        // in.
        EXPECT_GT(entering, 3);
        level.settle();
        EXPECT_EQ(Placement::from(*top.piece()->thisPiece).clip, kWholeScreen) << "clipped at rest";
    }
}

TEST(Gravity, ALandslideKindSlidesWithoutAnObstacle) {
    const auto loosen = [](LevelScene& scene) { scene.gm.pieceKind(PieceKind::Bomb).landslideEffect = true; };
    // Nothing blocks the fall into the gaps from above, so g, an ordinary piece resting on r,
    // stays while the bomb slides off y.
    TestLevel level{"b* . . g / y . . r", {.adjust = loosen}};
    EXPECT_EQ(level.picture(), ". . . g / y b* . r");
}

TEST(Gravity, EveryDirectionAndRefillModeFillsTheBoard) {
    for (const Gravity gravity : {Gravity::UP, Gravity::DOWN, Gravity::LEFT, Gravity::RIGHT}) {
        for (const NewPieceMethod mode : {NewPieceMethod::FallByGravity, NewPieceMethod::Appear}) {
            for (const bool hexagon : {false, true}) {
                const auto adjust = [&](LevelScene& scene) {
                    scene.gm.currentGravity = gravity;
                    scene.gm.newPieceMode = mode;
                };
                TestLevel level{". . . / . L . / . . .", {.hexagon = hexagon, .refill = true, .adjust = adjust}};
                // Nine cells must be full in each of the 16 combinations, including those below or
                // beside the L in the middle.
                EXPECT_TRUE(std::ranges::all_of(gm().board, &Board::isFilled)) << level.picture();
            }
        }
    }
}

TEST(Gravity, PiecesGoWhereGravityPoints) {
    for (const auto& [gravity, after] : {std::pair{Gravity::UP, Cell{1, 2}},
                                         {Gravity::DOWN, {1, 0}},
                                         {Gravity::LEFT, {0, 1}},
                                         {Gravity::RIGHT, {2, 1}}}) {
        // T starts at {1, 1} and should stop one cell further on, at the edge, with the refill
        // closing in behind it.
        const auto adjust = [direction = gravity](LevelScene& scene) { scene.gm.currentGravity = direction; };
        TestLevel level{". . . / . T . / . . .", {.refill = true, .adjust = adjust}};
        EXPECT_EQ(level.picture(after), "T");
    }
}

TEST(Gravity, AnEmptiedCellWaitsAndALongFallIsFaster) {
    // Assigning through the base reference resets just the RefillSettings part of the game manager
    // and leaves its other fields alone.
    const auto unhurried = [](LevelScene& scene) { static_cast<RefillSettings&>(scene.gm) = {}; };
    TestLevel level{"b / . / . / . / . / . / .", {.settle = false, .adjust = unhurried}};
    level.wait(0.25F);
    EXPECT_EQ(level.picture({0, 6}), "b");
    level.wait(0.25F);
    EXPECT_EQ(level.picture({0, 6}), ".");
    // The piece was still at the top after 0.25 s and has arrived by 1.3 s, so its six cells took
    // at most 1.05 s.
    level.wait(0.8F);
    EXPECT_EQ(level.picture({0, 0}), "b") << "six cells at the plain speed would take 1.5 s";
}

TEST(Gravity, APieceThatAppearsInPlaceCannotBeSwappedWhileItGrows) {
    const auto appear = [](LevelScene& scene) { scene.gm.newPieceMode = NewPieceMethod::Appear; };
    TestLevel level{"g r n / b b y", {.refill = true, .adjust = appear}};
    gm().destroyInTime({0, 0}, 0, 0);
    // It appears 0.6 s after the pass that sees the gap, and grows for 0.8 s.
    level.wait(1);
    ASSERT_TRUE(level.at({0, 0}).isFilled());
    EXPECT_TRUE(level.at({0, 0}).isFalling);
    // One second in, the piece is 0.4 s into its growth. A swap would mark the dragged cell as
    // falling, so a clear flag there means the drag was refused.
    gm().draggedFromHere({1, 0}, {0, 0});
    EXPECT_FALSE(level.at({1, 0}).isFalling);
    level.settle();
    EXPECT_FALSE(level.at({0, 0}).isFalling);
}

TEST(Gravity, ACellThatCannotBeFilledDoesNotEndTheNextRefillEarly) {
    TestLevel level{":block :block . . . . / . :block b b y b", {.refill = true}};
    level.wait(2);
    gm().destroyInTime({4, 0}, 0, 0);
    level.settle();
    // Of twelve cells three are blocks, and {0, 0} is shut in by blocks above and beside it, which
    // leaves eight to fill.
    EXPECT_EQ(std::ranges::count_if(gm().board, &Board::isFilled), 8) << level.picture();
}

/// The walk as plainly as it can be said, asking every hole on the way.
bool holeWantsPiece(Board& hole) {
    // A hole on the way is asked by the same walk instead of through allowsGravity, which is the
    // answer under test. The recursion ends because each call starts further down the column.
    const auto letsIn = [](Board& cell) {
        return cell.panel.is(PanelKind::Empty) ? holeWantsPiece(cell) : cell.panel.allowsGravity();
    };
    const auto letsOut = [](Board& cell) {
        return cell.panel.isStealable() && cell.getSubPanelFrom(BoardDirection::Bottom)->allowsGravity();
    };
    if (!letsOut(hole)) return false;
    // A running balance: a vacant cell adds one, and a passed cell without hasStartingPiece takes
    // one off. After one such cell, the next vacant one only brings the count back to 0, and a
    // further one is needed for a yes.
    int count = 0;
    for (Board* cell : hole.getAllBoardInDirection(BoardDirection::Bottom)) {
        if (!letsIn(*cell)) break;
        if (cell->isVacant() && ++count > 0) return true;
        if (!letsOut(*cell)) break;
        if (!cell->pnd().hasStartingPiece) --count;
    }
    return false;
}

TEST(Holes, AnswerAsThePlainWalkWould) {
    // Repeated entries weight the draw: five of the eleven are holes and three are empty cells.
    constexpr std::array kCells{"#", "#", "#", "#", "#_", ".", ".", "._", "L", "L:lock", ":block"};
    Random random;
    std::string drawing;
    for (int cell = 0; cell < 32 * 9; ++cell)
        drawing += std::string{cell % 32 == 0 ? " / " : " "} + random.pick(kCells);
    TestLevel level{drawing, {.settle = false}};
    for (int round = 0; round < 40; ++round) {
        // No time passes between rounds, so the delay flags are all that changes. Answers must
        // follow them at once.
        for (Board* cell : gm().board) cell->isBeingDelayed = random.range(0, 3) == 0;
        for (Board* cell : gm().board) {
            if (!cell->panel.is(PanelKind::Empty)) continue;
            ASSERT_EQ(cell->panel.allowsGravity(), holeWantsPiece(*cell))
                << cell->arrayRef.x << "," << cell->arrayRef.y;
        }
    }
}

TEST(Holes, KeepNoPlainPieceOrCountdownBombHanging) {
    for (const PieceKind kind : {PieceKind::Normal, PieceKind::CountDownBoom, PieceKind::Treasure}) {
        TestLevel level{"# / b"};
        // The b below leaves this piece nowhere to fall, so the hole can only become empty if the
        // piece is removed.
        level.at({0, 1}).spawnNewAppear(gm().pieceKind(kind), 0.1F, 1);
        gm().unsettle();
        level.settle();
        EXPECT_EQ(level.at({0, 1}).isFilled(), kind == PieceKind::Treasure);
    }
}

TEST(Holes, ATallColumnOfThemPassesOnePieceDown) {
    std::string drawing;
    for (int hole = 0; hole < 31; ++hole) drawing += "# / ";
    // Asking each hole afresh, as the walk above does, can double the work with every hole added,
    // which over 31 holes runs to a thousand million calls.
    TestLevel level{drawing + ".", {.refill = true}};
    EXPECT_TRUE(level.at({0, 0}).isFilled());
    EXPECT_EQ(std::ranges::count_if(gm().board, &Board::isFilled), 1);
}

}  // namespace
}  // namespace crumb
