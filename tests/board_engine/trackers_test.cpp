#include "platform/input/input.h"
#include "player_data/commondata.h"
#include "support/test_level.h"

namespace crumb {
namespace {

/// Presses one piece, passes over each point in turn, and lets go over the last.
void press(TestLevel& level, Cell pressed, std::initializer_list<Cell> path) {
    input().feedPress(placeOfCell(pressed));
    level.step();
    for (const Cell cell : path) {
        input().feedMove(placeOfCell(cell));
        level.step();
    }
    input().feedRelease(placeOfCell(std::data(path)[path.size() - 1]));
    level.step();
}

TEST(PieceTracker, ADragThatSwapsNothingAndComesBackIsATap) {
    TestLevel level{"b y b b n"};
    press(level, {0, 0}, {{2, 0}, {0, 0}});
    EXPECT_EQ(Commondata::PieceX, 0);
    EXPECT_TRUE(gm().DianjiTishikuang->active());
    // So the next tap on a neighbour swaps with it.
    level.touch(placeOfCell({1, 0}));
    level.settle();
    EXPECT_EQ(gm().moves, 1);
    EXPECT_EQ(level.picture(), "y . . . n");
}

}  // namespace
}  // namespace crumb
