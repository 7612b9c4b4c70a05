/*
 * Tests the board's geometry, the panels and walls on its cells, and a few whole scenes. Most
 * tests build a small TestLevel from text, act on its cells and compare positions or the board's
 * picture, which is written in the same notation as the level. The last one loads scenes through
 * PlayedGame instead.
 */
#include "board_engine/visualized_grid.h"
#include "platform/draw/painter.h"
#include "support/test_level.h"

namespace crumb {
namespace {

using enum BoardDirection;

constexpr auto kNine = "b y g / r n p / g b y";

// Turns cells into coordinates and keeps their order, so a comparison checks the order of a search
// as well as its contents.
std::vector<std::pair<int, int>> places(const std::vector<Board*>& cells) {
    std::vector<std::pair<int, int>> list;
    for (const Board* cell : cells) list.emplace_back(cell->arrayRef.x, cell->arrayRef.y);
    return list;
}

TEST(Grid, NeighboursShareTheirEdges) {
    for (const bool hexagon : {false, true}) {
        TestLevel level{kNine, {.hexagon = hexagon}};
        // The centre is the one cell of a three by three board with a neighbour on every side in
        // both layouts.
        EXPECT_EQ(level.at({1, 1}).allNeighbourBoards.size(), hexagon ? 6U : 4U);
        for (Board* cell : gm().board) {
            for (Board* neighbour : cell->allNeighbourBoards) {
                // Stepping to a neighbour and back the opposite way must end on the same cell.
                EXPECT_EQ(neighbour->boardEnumToReference(opposite(cell->neighbourBoardToEnum(neighbour))), cell);
                // An edge is one object shared by its two cells, so a wall set from either side is
                // seen from the other.
                EXPECT_THAT(cell->getSubPanelBetween(neighbour)->masters,
                            testing::UnorderedElementsAre(cell, neighbour));
                EXPECT_EQ(gm().boardRadiusDistance(cell->arrayRef, neighbour->arrayRef), 1);
                EXPECT_NEAR(glm::distance(cell->position, neighbour->position), gm().size, 0.01F);
            }
        }
    }
}

TEST(Grid, RingsComeNearestFirstAndColumnByColumn) {
    TestLevel level{kNine};
    using Places = std::vector<std::pair<int, int>>;
    // On a square board a diagonal step counts as 1, so 1,1 belongs to the first ring.
    EXPECT_EQ(places(gm().getBoardsFromDistance({0, 0}, 0, 1)), (Places{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    // From the corner, ring 2 holds the cells with a 2 in either coordinate: 0,2 and 1,2 and 2,2
    // and 2,1 and 2,0.
    EXPECT_EQ(gm().getBoardsFromDistance({0, 0}, 2, 2).size(), 5U);
    // A nearest distance above the farthest gives an empty list.
    EXPECT_TRUE(gm().getBoardsFromDistance({0, 0}, 2, 1).empty());
    // The starting cell is left out.
    EXPECT_EQ(places(level.at({0, 1}).getAllBoardInDirection(Right)), (Places{{1, 1}, {2, 1}}));
    // Three diagonal steps from 0,0 lead to 3,3, outside the board.
    EXPECT_EQ(level.at({0, 0}).getBoardFromDirection(TopRight, 3), nullptr);
}

TEST(Grid, HexagonDistancesFollowTheZigzagOfTheColumns) {
    // Column 1 stands half a cell lower than column 0, so 0,0 touches both 1,0 and 1,1, while 1,0
    // and 0,1 are 2 apart. From 0,0 to 2,2 the two column steps climb one cell at most, and one
    // more step makes 3.
    TestLevel level{kNine, {.hexagon = true}};
    for (const auto& [from, to, distance] : {std::tuple{Cell{0, 0}, Cell{1, 0}, 1},
                                             {Cell{0, 0}, Cell{1, 1}, 1},
                                             {Cell{1, 0}, Cell{0, 1}, 2},
                                             {Cell{0, 0}, Cell{2, 0}, 2},
                                             {Cell{0, 0}, Cell{2, 2}, 3},
                                             {Cell{1, 2}, Cell{1, 0}, 2}}) {
        EXPECT_EQ(gm().boardRadiusDistance(from, to), distance)
            << from.x << "," << from.y << " " << to.x << "," << to.y;
    }
}

TEST(Grid, CellsFollowALevelObjectThatMoved) {
    TestLevel level{"b"};
    // A copy, since refreshPosition changes the cell's own position.
    const Vec3 before = level.at({0, 0}).position;
    gm().node().localPosition.x += 2;
    gm().refreshPosition();
    EXPECT_EQ(level.at({0, 0}).position, before + Vec3(2, 0, 0));
    EXPECT_EQ(level.at({0, 0}).panel.defaultPanel->position().x, before.x + 2);
    level.settle();
}

TEST(Grid, ConstructionLinesAreDrawnAsTheSwitchesAsk) {
    TestLevel level{"b y g"};
    // The board already paints something of its own, so the tests below count only what is added
    // to it.
    const size_t bare = Painter::paintWorld().size();
    const auto addedLines = [bare] { return Painter::paintWorld().size() - bare; };
    gm().node().addChild("VisualizedGrid").add<VisualizedGrid>();
    EXPECT_EQ(addedLines(), 0);
    // Two arms a corner, for the board and for each box.
    gm().showCorners = true;
    EXPECT_EQ(addedLines(), 8);
    gm().showGrid = gm().showPaddedTile = true;
    // Each of the three cells gets a grid box and a padded box of 8 lines, 48 in all, on top of
    // the board's 8.
    EXPECT_EQ(addedLines(), 8 + 3 * 2 * 8);
}

TEST(PanelStack, WearsDownFromTheTop) {
    // Layers are written from the bottom up and the number is a strength: the first hit takes
    // lock2 to lock, the second removes the lock, the third the shade.
    TestLevel level{"b:shade:lock2"};
    BoardPanel& stack = level.at({0, 0}).panel;
    for (const auto* after : {"b:shade:lock", "b:shade", "b"}) {
        EXPECT_TRUE(stack.gotHit());
        EXPECT_EQ(level.picture(), after);
    }
    // The default panel is all that is left, and it does not wear.
    EXPECT_FALSE(stack.gotHit());
    EXPECT_TRUE(stack.defaultPanel);
    EXPECT_EQ(stack.frontPanel(), nullptr);
}

TEST(PanelStack, AddedLayersMergeAndSortByCatalogue) {
    TestLevel level{"b"};
    BoardPanel& stack = level.at({0, 0}).panel;
    stack.addType(&gm().panelKind(PanelKind::Locked), 1);
    stack.addType(&gm().panelKind(PanelKind::Shaded), 1);
    // Strengths of one kind add up, 1 and 2 to shade3, and the shade lies under the lock although
    // it was added later. The null kind below changes nothing.
    stack.addType(&gm().panelKind(PanelKind::Shaded), 2);
    stack.addType(nullptr, 1);
    EXPECT_EQ(level.picture(), "b:shade3:lock");
    // The rock goes on top and the cell's b is gone from the picture.
    stack.addType(&gm().panelKind(PanelKind::Rock), 2, true, false);
    EXPECT_EQ(level.picture(), ":shade3:lock:rock2");
    // Takes off the whole top layer, rock2, not one level of it, and the piece does not come back.
    stack.setStrength(-1);
    EXPECT_EQ(level.picture(), ":shade3:lock");
}

TEST(Walls, StandOnTheirEdgeAndOnlyABlankOneWearsOut) {
    TestLevel level{"b | y"};
    SubBoardPanel& wall = *level.at({0, 0}).getSubPanelFrom(Right);
    // Between two cells a wall's object stands midway.
    EXPECT_FLOAT_EQ(wall.subPanel->position().x, (level.at({0, 0}).position.x + level.at({1, 0}).position.x) / 2);
    EXPECT_FALSE(wall.gotHit());

    wall.setType(gm().wallKind(WallKind::Blank), 1);
    // A blank wall has no object to show but still takes one hit for its strength of 1; after that
    // there is nothing left to hit.
    EXPECT_FALSE(wall.subPanel);
    EXPECT_TRUE(wall.gotHit());
    EXPECT_EQ(wall.spnd(), nullptr);
    EXPECT_FALSE(wall.gotHit());

    // At the board's rim a wall has one cell, and in the grid's far corner none.
    gm().subPanelH(0, 0).setType(gm().wallKind(WallKind::Wall), 1);
    // With a cell on one side only, the wall is placed half a cell out from that cell.
    EXPECT_FLOAT_EQ(gm().subPanelH(0, 0).subPanel->position().x, level.at({0, 0}).position.x - gm().size / 2);
    // The board is two cells wide and one high, so this edge touches no cell and gets no object.
    gm().subPanelV(2, 1).setType(gm().wallKind(WallKind::Wall), 1);
    EXPECT_FALSE(gm().subPanelV(2, 1).subPanel);
}

TEST(Pieces, AResetSparesKetchupAndKindsThatIgnoreIt) {
    // Left unsettled, the level still has its fourth cell empty when the reset comes.
    TestLevel level{"k L y . :rock", {.settle = false}};
    for (Board* cell : gm().board) cell->reset(gm().pieceKind(PieceKind::Bomb), 2);
    // Colour 2 is g: the y and the empty cell become g bombs, while the rock cell stays without a
    // piece.
    EXPECT_EQ(level.picture(), "k L g* g* :rock");
}

TEST(LevelScene, PlaysWithoutPoolsScoreLabelsOrTiles) {
    const auto bare = [](LevelScene& scene) {
        scene.gm.usingObjectPool = false;
        scene.vm.scoreHUD = {};
        scene.vm.defaultSquareBackPanel.clear();
    };
    TestLevel level{"b b y b", {.refill = true, .adjust = bare}};
    // The swap turns b b y b into b b b y, a line of three. Refilled cells may score again, so the
    // score is only bounded from below.
    level.play({3, 0}, {2, 0});
    EXPECT_GE(gm().score, 96);
}

TEST(LevelScene, AMissingLevelReturnsToTheMapAndCostsNoLife) {
    PlayedGame game;
    game.loadScene("map");
    // Comparing all saved values shows that neither a life nor anything else was written on the
    // way back.
    const auto before = Prefs::all();
    levelOverride().file = game.dataFolder() / "none.xml";
    game.loadScene("GameScene");
    // The scene is looked at only after a step has followed the load.
    game.step();
    EXPECT_EQ(world().sceneName(), "map");
    EXPECT_EQ(Prefs::all(), before);
}

}  // namespace
}  // namespace crumb
