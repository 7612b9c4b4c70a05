/*
 * Checks findBoardFault from both sides: boards spoilt in one known way must give the exact
 * message and cell, and gaps that nothing can fill must give none. Levels are written row by row
 * from the top, while cells count from the bottom left.
 */
#include "board_engine/board_check.h"

#include "support/test_level.h"

namespace crumb {
namespace {

/// The first fault on the board, or "" when it passes.
std::string fault() {
    return findBoardFault(gm()).value_or("");
}

TEST(BoardCheck, NamesEachWayABoardAtRestCanBeWrong) {
    const struct {
        const char* what;
        void (*spoil)();
        const char* fault;
    } cases[] = {
        {"a piece drawn beside its cell",
         [] {
             TestLevel::at({1, 1}).piece()->thisPiece->localPosition += Vec3{gm().size / 2, 0, 0};
         },
         "the piece's object is not on its cell at 1,1"},
        {"a piece that is not shown",
         [] {
             TestLevel::at({2, 0}).piece()->hide();
         },
         "the piece is wrongly hidden or shown at 2,0"},
        {"an object left behind by the piece of its cell",
         [] {
             // With its link cleared, the piece is dressed in a new object, and the old one stays
             // in the scene with no cell to own it.
             GamePiece& piece = *TestLevel::at({0, 1}).piece();
             piece.thisPiece = {};
             piece.dressMe();
         },
         "a piece's object without a cell at 0,1"},
        {"a line that no scan saw",
         [] {
             // The middle row reads b b y. Kind 0 is b, so the change makes b b b without a scan,
             // and the fault is named at the line's first cell.
             TestLevel::at({2, 1}).piece()->slotNum = 0;
         },
         "a line stands at 0,1"},
        {"a gap that the piece above could fill",
         [] {
             TestLevel::at({1, 0}).piece()->removePiece();
         },
         "a gap could be filled at 1,0"},
    };
    for (const auto& [what, spoil, expected] : cases) {
        // A fresh level for each case keeps one fault from hiding the next, and the check before
        // spoiling proves that the message comes from the change alone.
        TestLevel level{"y g r / b b y / g r b"};
        ASSERT_EQ(fault(), "") << what;
        spoil();
        EXPECT_EQ(fault(), expected) << what;
    }
}

TEST(BoardCheck, AnEmptyCellThatNothingCanReachIsNoFault) {
    TestLevel level{"b / g"};
    level.at({0, 1}).piece()->removePiece();
    EXPECT_EQ(fault(), "") << "the wall along the top keeps new pieces out";
    // The upper piece has to go first: with b still above, this gap could be filled and would
    // count as a fault.
    level.at({0, 0}).piece()->removePiece();
    EXPECT_EQ(fault(), "");
}

}  // namespace
}  // namespace crumb
