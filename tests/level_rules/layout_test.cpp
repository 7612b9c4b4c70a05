// Laying a level out over the plain board.
#include "level_rules/board_layout.h"
#include "support/test_level.h"

namespace crumb {
namespace {

using testing::ElementsAre;

// Lists the kinds in the order of the stack, bottom layer first, so the ElementsAre checks below
// test the order of the layers as well as their presence.
std::vector<PanelKind> layersOf(Cell cell) {
    std::vector<PanelKind> kinds;
    for (const PanelInfo& layer : TestLevel::at(cell).panel.pi) kinds.push_back(layer.pnd->kind);
    return kinds;
}

TEST(Layout, LaysLayersPiecesAndWallsWhereTheFileHasThem) {
    // Rows are written from the top down while y counts up, so the jelly stands at 0,1 and the g
    // at 0,0. The picture leaves out walls and the skin number, which is why both are looked up
    // separately below. The | between x 1 and x 2 belongs to the cell on its right: H(2,1) is
    // solid, H(1,1) is not.
    TestLevel level{":jelly2 b-_ | @ / g:shade:lock2 y:slate#1 .", {.settle = false}};
    EXPECT_EQ(level.picture(), ":jelly2 b- @ / g:shade:lock2 y:slate .");
    EXPECT_THAT(layersOf({0, 0}), ElementsAre(PanelKind::Basic, PanelKind::Shaded, PanelKind::Locked));
    EXPECT_THAT(layersOf({0, 1}), ElementsAre(PanelKind::Jelly));
    EXPECT_EQ(level.at({1, 0}).panel.skinTag, 1);
    EXPECT_TRUE(gm().subPanelV(1, 1).isSolid());
    EXPECT_TRUE(gm().subPanelH(2, 1).isSolid());
    EXPECT_FALSE(gm().subPanelH(1, 1).isSolid());
}

TEST(Layout, AConveyorGoesUnderEveryCellButTheFiller) {
    TestLevel level{"# b # :rock # <<"};
    // The belt lies above a Basic bottom layer and below the cell's own layers. The filler in the
    // middle of the row gets neither and keeps its single Empty layer.
    EXPECT_THAT(layersOf({1, 0}), ElementsAre(PanelKind::Basic, PanelKind::ConveyorLeft, PanelKind::Basic));
    EXPECT_THAT(layersOf({2, 0}), ElementsAre(PanelKind::Empty));
    EXPECT_THAT(layersOf({3, 0}), ElementsAre(PanelKind::Basic, PanelKind::ConveyorLeft, PanelKind::Rock));
}

TEST(Layout, ARandomOffsetShiftsAllFixedColoursAlike) {
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        TestLevel level{"b y g r", {.colours = 4, .seed = seed, .adjust = [](LevelScene& scene) {
                                        scene.gm.isRandomColor = true;
                                    }}};
        // The row written twice holds every cyclic shift of itself: a shift by one gives "y g r
        // b", found from the second letter on. Colours shifted by different amounts would not be
        // found.
        EXPECT_THAT("b y g r b y g r", testing::HasSubstr(level.picture()));
        seen.insert(level.picture());
    }
    EXPECT_GT(seen.size(), 1);
}

TEST(Layout, AWeightedCellDrawsFromItsOwnWeightsAndKeepsTheColour) {
    TestLevel level{"? ? ?", {.settle = false, .edit = [](LevelFile& file) {
                                  // All the weight lies on the fourth colour, r, so the draw has
                                  // one possible outcome whatever the seed.
                                  file.layout.colorWeight.assign(3, {true, {0, 0, 0, 1'000'000}});
                              }}};
    // The removal of starting lines gives up on a line that it may not touch.
    EXPECT_EQ(level.picture(), "r r r");
}

TEST(Layout, NoLineStandsAtTheStartAndFixedColoursStay) {
    for (const bool hexagon : {false, true}) {
        // In the last row a b at x 2 would join five in a line, so the filling has to avoid it
        // without touching its neighbours. A line left standing would score as the level settles,
        // hence the check for 0.
        TestLevel level{"? ? ? ? ? ? / ? ? ? ? ? ? / ? ? ? ? ? ? / ? ? ? ? ? ? / b b ? b b ?",
                        {.hexagon = hexagon, .colours = hexagon ? 4 : 3}};
        EXPECT_EQ(gm().score, 0) << level.picture();
        for (const int x : {0, 1, 3, 4}) EXPECT_EQ(level.picture({x, 0}), "b");
    }
}

}  // namespace
}  // namespace crumb
