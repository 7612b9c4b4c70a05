// The level editor's operations.
#include <gmock/gmock.h>

#include "board_engine/game_manager.h"
#include "level_rules/level_file_manager.h"
#include "level_rules/level_setup.h"
#include "levels/workbench.h"
#include "platform/system/files.h"
#include "support/test_level.h"

namespace crumb {
namespace {

using testing::Each;
using testing::ElementsAre;

LevelFile drawn(std::string_view drawing) {
    return drawLevel(drawing, {.refill = true});
}

/// Also evens out how drawn filler differs from added filler.
LevelFile withBorders(LevelFile level) {
    // Works on its own copy of the level, so the caller's stays as it was. Panel kind 1 is the
    // filler, and its empty-piece flag is cleared because drawn and added filler may differ in it.
    for (int cell = 0; cell < level.info.cellCount(); ++cell) {
        if (level.layout.panelArray[cell] == 1) level.layout.EmptyPieceArray[cell] = false;
    }
    const Workbench bench{level};
    bench.layout().BuQuanQita();
    return captureLevel(bench.layout());
}

/// The editor's level as it comes back from its file.
LevelFile savedAndLoaded(BoardLayout& layout) {
    const TemporaryFolder folder;
    // The load overwrites the layout passed in, and levelFolder keeps pointing at this local
    // folder. Callers capture what they want to compare beforehand and set the folder again before
    // they save elsewhere.
    layout.levelFolder = folder.path();
    layout.SaveLevelInformation();
    layout.LoadLevelInformation();
    return captureLevel(layout);
}

TEST(Editor, TogglesWrapRoundAndTakeTheDefaultStrength) {
    const Workbench bench{drawLevel("? b:shade:lock", {.refill = true, .colours = 4})};
    BoardLayout& layout = bench.layout();
    layout.togglePanel(0, -1);
    EXPECT_EQ(layout.panelArray[0], kPanelKindCount - 1);
    // Steps both cells at once: the first wraps from the last kind back to 0.
    layout.clickAll(1);
    EXPECT_THAT(layout.panelArray, ElementsAre(0, 1));

    layout.setMultiPanel(1, static_cast<int>(PanelKind::ChristmasTree), 1);
    layout.toggleMultiPanel(1, 1, 1);
    // An entry holds the strength first and the kind second. The step from ChristmasTree lands on
    // Boss, which brings its strength of 3 along.
    EXPECT_EQ(layout.multiPanelArray[1], (MultiPanelArray{{3, static_cast<int>(PanelKind::Boss)}, {1, 3}}));

    layout.togglePiece(0, -1);
    EXPECT_EQ(layout.pieceArray[0], kPieceKindCount - 1);
    // With four colours the cycle has five values: after 4 it returns to 0, where the cell began.
    for (const int expected : {1, 2, 3, 4, 0}) {
        layout.toggleColor(0, 1);
        EXPECT_EQ(layout.colorArray[0], expected);
    }

    // A 2 x 1 level has six entries in its wall lists, which matches (2 + 1) x (1 + 1). Three
    // different indices show that a toggle changes its own list and leaves the other two alone.
    layout.toggleSubPanelTB(0, 1);
    layout.toggleSubPanelLR(1, -1);
    layout.toggleSubPanelLRAlt(2, 1);
    EXPECT_THAT(layout.spTBStrength, ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_THAT(layout.spLRStrength, ElementsAre(0, 1, 0, 0, 0, 0));
    EXPECT_THAT(layout.spLRAltStrength, ElementsAre(0, 0, 1, 0, 0, 0));
}

TEST(Editor, RowsAndColumnsTakeAllTheirListsAlong) {
    struct Case {
        void (BoardLayout::*operation)();
        const char* expected;
    };
    for (const auto& [operation, expected] : {
             Case{&BoardLayout::ShanHang, "y:slate#1 | . # / # # #"},
             Case{&BoardLayout::ShanLie, "r:shade:lock # / | . # / # #"},
             Case{&BoardLayout::BuHang, "# # # / b-_ r:shade:lock # / y:slate#1 | . # / # # #"},
             Case{&BoardLayout::BuQuanLie, "# b-_ r:shade:lock # / # y:slate#1 | . # / # # # #"},
         }) {
        const Workbench bench{drawn("b-_ r:shade:lock # / y:slate#1 | . # / # # #")};
        // 1 means the top row for ShanHang and the left column for ShanLie, as the expected
        // drawings show. BuHang and BuQuanLie add filler on those same two sides.
        bench.layout().shan_hang = bench.layout().shan_lie = 1;
        (bench.layout().*operation)();
        // Has to be captured before savedAndLoaded(), which replaces the layout with what it reads
        // back. The comparison further down therefore checks the reloaded level.
        const LevelFile edited = captureLevel(bench.layout());
        EXPECT_EQ(savedAndLoaded(bench.layout()).layout, edited.layout) << expected;
        LevelFile wanted = drawn(expected);
        // A deleted top row leaves the wall that was under it.
        if (operation == &BoardLayout::ShanHang) {
            wanted.layout.subPanelTBArray[wanted.info.edgeIndex(0, 2)] = 1;
            wanted.layout.spTBStrength[wanted.info.edgeIndex(0, 2)] = 1;
        }
        // Both sides pass through withBorders(), since filler cells carry codes that depend on
        // their surroundings and the drawing does not give them.
        EXPECT_EQ(LevelMapManager::toXml(withBorders(captureLevel(bench.layout()))),
                  LevelMapManager::toXml(withBorders(wanted)))
            << expected;
    }
}

TEST(Editor, ConveyorsAndGoalCellsFollowTheirRows) {
    LevelFile level = drawn("b y >> / g r");
    level.target.treasureGoal = {{0, 0}, {1, 1}};
    const Workbench bench{level};
    bench.layout().BuHang();
    bench.layout().BuQuanLie();
    // The row added on top makes the conveyor's row the middle one of three, index 1 counted from
    // either end.
    EXPECT_THAT(bench.layout().conveyRowArray, ElementsAre(0, 1, 0, 0));
    bench.layout().shan_hang = 3;
    bench.layout().ShanHang();
    EXPECT_THAT(bench.layout().wc->treasureGoal, ElementsAre(GoalCell{2, 1}));
}

TEST(Editor, AFillerCellsCodeSaysWhereTheBoardIs) {
    const std::vector<int> ring = withBorders(drawn("# # # # / # b # # / # # # #")).layout.pStrength;
    // The list runs in rows of four. The board cell itself is left open; the fillers beside it get
    // 10, 9, 8 and 7, those at its corners 13, 14, 11 and 12, and the last column, which does not
    // touch it, gets 1.
    EXPECT_THAT(ring, ElementsAre(13, 10, 14, 1, 9, testing::_, 8, 1, 11, 7, 12, 1));

    for (const auto& [around, code] : std::map<std::string, int>{{"b b b / b # b / b b b", 2},
                                                                 {"# b # / b # b / # # #", 6},
                                                                 {"# b # / # # b / b # #", 29},
                                                                 {"# b # / # # # / b # b", 41},
                                                                 {"# # # / b # b / # # #", 23},
                                                                 {"# # # / b # # / # # b", 25},
                                                                 {"b # b / # # # / # # #", 21}}) {
        // Index 4 is the middle of a 3 x 3 level, whichever end the rows are counted from.
        EXPECT_EQ(withBorders(drawn(around)).layout.pStrength[4], code) << around;
    }
}

TEST(Editor, AResetLevelIsBlankAndStillReadsBack) {
    const TemporaryFolder folder;
    LevelFile level = drawn("b-_ r:shade:lock / :rock2 | .");
    // A weight that differs from the default gives the reset something to clear and the load
    // something to bring back.
    level.layout.colorWeight[0] = {true, {4, 4, 2}};
    const Workbench bench{level};
    BoardLayout& layout = bench.layout();
    layout.levelFolder = folder.path();
    // Set before the save and left alone until the load, so that both use the same level file.
    layout.currentLevel = 7;
    layout.SaveLevelInformation();

    layout.resetMe();
    EXPECT_NO_THROW(LevelMapManager::check(captureLevel(layout)));
    for (const auto* list : {&layout.panelArray, &layout.pieceArray, &layout.colorArray, &layout.subPanelLRArray}) {
        EXPECT_THAT(*list, Each(0));
    }
    EXPECT_THAT(layout.colorWeight, Each(WeightedLayout{}));
    EXPECT_THAT(layout.multiPanelArray, Each(MultiPanelArray{}));
    EXPECT_THAT(layout.EmptyPieceArray, Each(false));

    layout.LoadLevelInformation();
    EXPECT_EQ(captureLevel(layout).layout, level.layout);

    for (void (BoardLayout::*reset)() :
         {&BoardLayout::resetSubPanelOnly, &BoardLayout::resetPieceOnly, &BoardLayout::resetColorOnly,
          &BoardLayout::resetPanelOnly, &BoardLayout::resetMe}) {
        // The added row changes the size of the level before the reset, so a list left at its old
        // length would show in the round trip. The resets run one after another on the same
        // layout, which grows by a row each time.
        layout.BuHang();
        (layout.*reset)();
        const LevelFile edited = captureLevel(layout);
        EXPECT_EQ(savedAndLoaded(layout).layout, edited.layout);
    }
}

TEST(Editor, RandomKindsKeepToTheirLimits) {
    const Workbench bench{LevelFile::blank(30, 30, 4)};
    constexpr int kRock = static_cast<int>(PanelKind::Rock);
    bench.layout().randomPanelLimit[kRock] = 3;
    bench.layout().randomize();
    EXPECT_EQ(std::ranges::count(bench.layout().panelArray, kRock), 3);
    // 30 x 30 is 900 cells. The three rocks use up their limit and the other 897 stay plain, so a
    // kind whose limit was not set here does not appear.
    EXPECT_EQ(std::ranges::count(bench.layout().panelArray, 0), 897);
}

}  // namespace
}  // namespace crumb
