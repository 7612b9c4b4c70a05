// What the board does between two moves.
#include "kinds/panels/flip_slate_panel.h"
#include "support/test_level.h"

namespace crumb {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;

/// A move that touches nothing, so that only its aftermath shows.
void passAMove(TestLevel& level, int moves = 1) {
    for (int move = 0; move < moves; ++move) {
        // Counts a move without swapping anything. Settling inside the loop lets the aftermath of
        // one move end before the next begins.
        gm().playerMadeAMove();
        level.settle();
    }
}

Cell cellOf(const BoardPanel* panel) {
    return panel->master().arrayRef;
}

TEST(Conveyor, CarriesPiecesAndLayersAcrossGapsAndRoundTheEnd) {
    // Three belts run at once. In the top row the r leaves at the right and comes in at the left,
    // and shade and rock travel along with their cells. In the third row the g steps over the
    // filler, so b y g r becomes y g r b. A lone p comes round to its own cell.
    TestLevel level{
        "# b y:shade g :rock2 r # >> / # :block :block :block :block :block # / # b y # g r # << / "
        "# # # p # # # >>"};
    passAMove(level);
    EXPECT_EQ(level.picture(),
              "# r b y:shade g :rock2 # / # :block :block :block :block :block # / # y g # r b # / # # # p # # #");
}

TEST(Conveyor, LandsItsLoadsAndDropsItsCopiesBeforeTheCellsChangeHands) {
    TestLevel level{"# b y g # >>"};
    // The nodes are held directly, because the cells name other pieces once the ride is over.
    // Green stands last on the belt, so it goes round the end to the place where blue started.
    const Node& blue = *level.at({1, 0}).piece()->thisPiece;
    const Node& green = *level.at({3, 0}).piece()->thisPiece;
    const Vec2 first{blue.position()};
    const auto objects = [&] { return blue.parent()->children().size(); };
    const size_t resting = objects();
    gm().playerMadeAMove();
    level.waitFor("the ride", [&] { return Vec2{blue.position()} != first; });

    // The waits add up from the first frame in which blue has moved: 1.43 s is before the landing
    // at 1.5 s, 1.53 s lies between it and the change of cells at 1.6 s, and 1.68 s is after both.
    // Longer frames or other waits could step over one of these points.
    level.wait(1.43F);
    EXPECT_NE(Vec2{green.position()}, first);
    EXPECT_EQ(objects(), resting + 1) << "the green piece's copy comes in round the end";
    level.wait(0.1F);
    EXPECT_EQ(Vec2{green.position()}, first) << "landed at 1.5 s";
    EXPECT_EQ(objects(), resting);
    EXPECT_EQ(level.picture(), "# b y g #") << "the cells change hands at 1.6 s";
    level.wait(0.15F);
    EXPECT_EQ(level.picture(), "# g b y #");
}

TEST(Conveyor, ListedThingsAreFoundWhereTheyWent) {
    TestLevel level{"# b:shade g:monster3 T y% # >>", {.edit = [](LevelFile& file) {
                        file.target.isClearShadedGame = true;
                        file.target.isTreasureGame = true;
                        file.target.spawnTreasuerType = {1};
                    }}};
    passAMove(level);
    // Everything moves one cell to the right: the shade from 1 to 2, the monster from 2 to 3, the
    // treasure from 3 to 4. The crystal ball at 4 goes round the end to 1. Two lists hold panels
    // and two hold pieces, and both sorts must follow the ride.
    EXPECT_EQ(cellOf(wc().shadeList.at(0)), (Cell{2, 0}));
    EXPECT_EQ(cellOf(roamingMonsters().at(0)), (Cell{3, 0}));
    EXPECT_EQ(wc().treasureList.at(0), level.at({4, 0}).piece());
    EXPECT_EQ(crystalBalls().at(0), level.at({1, 0}).piece());
}

TEST(Conveyor, ALineThatItMakesIsMatched) {
    // The last b comes round to the front, which turns b b y b into b b b y. The match has to be
    // looked for after the ride, without a swap.
    TestLevel level{"# b b y b # >>"};
    passAMove(level);
    EXPECT_EQ(level.picture(), "# . . . y #");
}

TEST(Conveyor, WaitsForATreasureThatIsAboutToLeave) {
    const auto twoTreasures = [](LevelFile& file) {
        file.target.isTreasureGame = true;
        file.target.spawnTreasuerType = {2};
    };
    TestLevel level{"# b y g # >> / # r T p #",
                    {.edit = twoTreasures, .adjust = [](LevelScene& scene) { scene.wc.checkSpeed = 1; }}};
    // The goal is set only after the level has settled, so the treasure is still on the board when
    // the move is made.
    wc().treasureGoal = {{2, 0}};
    passAMove(level);
    // If the treasure leaves first, the y above it drops into 2,0. Had the belt moved first, g b y
    // would stand above and a b would have dropped.
    EXPECT_EQ(level.picture({2, 0}), "y");
}

TEST(Chocolate, SpreadsToOneFreeNeighbourUnlessSomeWasHit) {
    TestLevel level{"# b- :choc y g :choc2 r / # :block :block :block :block :block :block"};
    // This hit comes before the move is counted and does not hold back its spread. The b- at 1,1
    // is not free, so the chocolate at 2,1 can only go to the right.
    level.at({5, 1}).panelHit();
    passAMove(level);
    EXPECT_EQ(level.picture({3, 1}), ":choc");

    gm().playerMadeAMove();
    // Here the hit comes after the move is counted and before the spread, so no chocolate grows
    // and the g between the two remains stays.
    level.at({2, 1}).panelHit();
    level.settle();
    EXPECT_EQ(level.picture({4, 1}), "g");
}

TEST(Chocolate, NeverEntersTheBottomRow) {
    TestLevel level{":block :choc / :block b"};
    passAMove(level);
    EXPECT_EQ(level.picture({1, 0}), "b");
}

TEST(Chocolate, AnOctopusSpreadsUpwardsFirstAndThenFromItsOwn) {
    // The cell above the octopus goes first. On the second move the new chocolate at 2,2 takes the
    // g beside it, while the y next to the octopus itself is left alone.
    TestLevel level{"# :block b g / # y :octopus :block / # :block :block :block"};
    passAMove(level);
    EXPECT_EQ(level.picture({2, 2}), ":choc");
    passAMove(level);
    EXPECT_EQ(level.picture({3, 2}), ":choc");
    EXPECT_EQ(level.picture({1, 1}), "y");
}

TEST(PopPiece, IsOnAfterOddMovesAndMatchesAsItComesOn) {
    // A piece marked 0 is off and does not match, so b b0 b can stand at the start. The first move
    // turns both pop pieces on, which completes the line of b.
    TestLevel level{"y0 g b b0 b"};
    passAMove(level);
    EXPECT_EQ(level.picture(), "y1 g . . .");
    passAMove(level);
    EXPECT_EQ(level.picture(), "y0 g . . .");
}

TEST(FlipSlate, ShowsItsSideFromTheFirstFrameAndItsStateWheneverItsObjectIsMadeAgain) {
    TestLevel level{"y:slate g b:slate#1", {.settle = false}};
    EXPECT_EQ(flipSlates().animators[1]->current(), "LAN 1") << "a slate's one skin cannot know its side";
    level.settle();
    passAMove(level);
    // Makes the object anew after one move. The new one must show the clip for the current count,
    // HUANG, and not start again from LAN.
    level.at({0, 0}).panel.createPanels();
    EXPECT_EQ(flipSlates().animators[0]->current(), "HUANG");
}

TEST(FlipSlate, TurnsAfterEveryThirdMove) {
    TestLevel level{"y:slate g b b:slate#1 b"};
    // The clips step through LAN, HUANG and HONG, one a move, and the third move turns the slate.
    // The suffix " 1" belongs to the second side and goes with each step.
    for (const char* clip : {"HUANG", "HONG"}) {
        passAMove(level);
        EXPECT_EQ(flipSlates().animators[0]->current(), clip);
        EXPECT_EQ(flipSlates().animators[1]->current(), std::string{clip} + " 1");
    }
    passAMove(level);
    // Both slates have changed sides. The first now hides its y, whose node is switched off. The
    // second has uncovered its b, which completes b b b and is matched at once.
    EXPECT_THAT(flipSlates().faceUp, ElementsAre(false, true));
    EXPECT_FALSE(level.at({0, 0}).piece()->thisPiece->active());
    EXPECT_EQ(level.picture(), "y:slate g . :slate .");
    EXPECT_THAT(Audio::played(), Contains(testing::HasSubstr("flipSlate_Turn")));
}

TEST(RoamingMonster, RestsTwoMovesWhenHurtThenHealsAndLeavesWhatItStoodOn) {
    TestLevel level{"# b:shade:monster3 y / # :block :block"};
    std::vector<PanelInfo>& stack = level.at({1, 1}).panel.pi;
    // Lowered by hand, so that the 2 found at the end can only come from the layer being renewed
    // when the monster leaves.
    stack.front().durability = 1;
    level.at({1, 1}).panelHit();
    passAMove(level, 2);
    EXPECT_EQ(level.picture({1, 1}), "b:shade:monster2");
    passAMove(level);
    EXPECT_EQ(level.picture(), "# b:shade y:monster3 / # :block :block");
    ASSERT_EQ(stack.size(), 3);
    EXPECT_EQ(stack.front().pnd->kind, PanelKind::Basic);
    EXPECT_EQ(stack.front().durability, 2) << "the bottom layer gets its durability again";
    EXPECT_TRUE(level.at({1, 1}).panel.is(PanelKind::Shaded));
}

TEST(RoamingMonster, TheFirstOfTwoTakesTheOnlyFreeCell) {
    TestLevel level{"# b:monster3 y g:monster3 / # :block :block :block"};
    // Both monsters border on the y alone. The first takes it, and the second then has no free
    // neighbour and stays.
    passAMove(level);
    EXPECT_EQ(level.picture(), "# b y:monster3 g:monster3 / # :block :block :block");
}

TEST(Flowers, GrowACellAMoveAndRestAfterACut) {
    TestLevel level{"b / y / g / r / p / :pot / :block"};
    passAMove(level, 3);
    // Three moves have turned p, r and g into flowers, from the pot upwards.
    EXPECT_EQ(level.picture(), "b / y / :flower / :flower2 / :flower / :pot / :block");
    level.at({0, 2}).panelHit();
    level.settle();
    passAMove(level);
    // The hit flower at 0,2 still stands, the two above it are gone, and b and y have come down
    // onto it. This move grows nothing; the next one takes 0,3 again.
    EXPECT_EQ(level.picture(), ". / . / b / y / :flower / :pot / :block");
    passAMove(level);
    EXPECT_EQ(level.picture({0, 3}), ":flower2");
}

TEST(CrystalBall, TakesAnotherOfTheColoursInPlay) {
    // Only colours 0, 2 and 4 can drop in, which are b, g and n. A ball that picked from all six
    // would sooner or later show another letter.
    TestLevel level{"g%", {.edit = [](LevelFile& file) { file.normalPiece = {1, 0, 1, 0, 1, 0}; }}};
    for (int move = 0; move < 6; ++move) {
        const std::string before = level.picture();
        passAMove(level);
        EXPECT_THAT(level.picture(), AnyOf("b%", "g%", "n%"));
        EXPECT_NE(level.picture(), before);
    }
}

TEST(CrystalBall, KeepsTheOnlyColourAndMatchesInANewOne) {
    {
        TestLevel level{"b%", {.colours = 1}};
        passAMove(level);
        EXPECT_EQ(level.picture(), "b%");
    }
    // With two colours in play, a ball that is b can only become y, so the line is certain.
    TestLevel level{"y b% y y", {.colours = 2}};
    gm().playerMadeAMove();
    level.waitFor("the new colour", [&] { return level.picture() == "y y% y y"; });
    // The new colour stays in view for a while before the line is taken, so the picture must still
    // be whole after 0.6 s.
    level.wait(0.6F);
    EXPECT_EQ(level.picture(), "y y% y y");
    level.settle();
    EXPECT_EQ(level.picture(), ". . . .");
}

TEST(AfterAMove, TheMechanicsRunInTheirOrder) {
    TestLevel level{
        "# b y # # # # # # # # >> / # n:slate :block :choc g b0 r:monster3 p y% n # / "
        "# :block :block :block :block :block :block :block :block :pot #"};
    std::vector<std::string> order;
    // One cell for each mechanic, chosen so that nothing else changes it first: the g beside the
    // chocolate, the p beside the monster, the n above the pot. The slate is missing here because
    // its picture stays the same; look reads its status instead.
    std::map<std::string, Cell> waiting{{"conveyor", {1, 2}}, {"chocolate", {4, 1}}, {"pop", {5, 1}},
                                        {"monster", {7, 1}},  {"crystal", {8, 1}},   {"flower", {9, 1}}};
    std::map<std::string, std::string> before;
    for (const auto& [name, cell] : waiting) before[name] = level.picture(cell);
    const auto look = [&](const std::string& name) {
        return name == "slate" ? std::to_string(flipSlates().statuses.at(0)) : level.picture(waiting.at(name));
    };
    before["slate"] = look("slate");

    gm().playerMadeAMove();
    level.waitFor("every mechanic", [&] {
        std::string changed;
        for (auto& [name, was] : before) {
            const std::string now = look(name);
            // Stores the new look while comparing it with the old one, so each change is reported
            // once. Names found in the same look share one string in the alphabetical order of the
            // map, which says nothing about their order within it.
            if (std::exchange(was, now) != now) changed += name + " ";
        }
        if (!changed.empty()) order.push_back(changed);
        return isBoardReady();
    });
    EXPECT_THAT(order, ElementsAre("conveyor ", "chocolate pop slate ", "crystal flower monster "));
}

}  // namespace
}  // namespace crumb
