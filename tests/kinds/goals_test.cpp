// Each kind that a level can ask for: its rule, and its goal being counted until the level is won.
#include "kind_test_support.h"

namespace crumb {
namespace {

// One swap that must meet one goal: the drawing before, the two cells swapped, the drawing
// expected afterwards and the change to the target that asks for the goal.
struct GoalCase {
    const char* name;
    const char* before;
    // Column and row, with row 0 at the bottom, which is drawn last: in "b b y b / :boss3 ..." the
    // swap of {3, 1} and {2, 1} makes the upper row b b b y.
    Cell from, to;
    const char* after;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*ask)(LevelTarget&);
    // The typeCurrentCount expected at the end, which is not the amount asked for: Colour needs 3
    // and ends at 2.
    int starSteps;
};

// GoogleTest finds this by the argument's type and prints the drawing for a failing case in place
// of raw bytes.
void PrintTo(const GoalCase& goal, std::ostream* out) {
    *out << goal.before;
}

// clang-format off
const GoalCase kGoals[] = {
    {"Colour", "b% b1 y b", {3, 0}, {2, 0}, ". . . y",
     [](LevelTarget& t) { t.isGetTypesGame = true; t.numToGet[0] = 3; }, 2},
    // The line piece counted when it was made, and so not again when it fires.
    {"ColourByColourBomb", "@ g r g- :block g", {0, 0}, {1, 0}, ". . . . :block .",
     [](LevelTarget& t) { t.isGetTypesGame = true; t.numToGet[2] = 2; }, 2},
    {"RoamingMonster", "r:monster3 r:monster2 :block :block / b b y b", {3, 0}, {2, 0},
     "r:monster2 . :block :block / r . . y",
     [](LevelTarget& t) { t.isRandomMonsterGame = true; t.randomMonsterNeed = 1; }, 1},
    {"Treasure", "T . . . / b b y b", {3, 0}, {2, 0}, ". . . . / . . . y",
     [](LevelTarget& t) { t.isTreasureGame = true; t.spawnTreasuerType = {0, 0, 1}; t.treasureGoal = {{0, 0}}; }, 1},
    {"Shade", "b:shade b:shade2 y:shade b:shade", {3, 0}, {2, 0}, ". :shade . y:shade",
     [](LevelTarget& t) { t.isClearShadedGame = true; t.shadesRequiredNeed = 2; }, 2},
    {"Boss", "b b y b / :boss3 :boss3 :boss3 :boss3", {3, 1}, {2, 1}, ". . . . / . . . y",
     [](LevelTarget& t) { t.isBossGame = true; t.totalbloodcount = 3; }, 1},
    {"ClimbingMonster", "g g^ y g", {3, 0}, {2, 0}, ". . . y",
     [](LevelTarget& t) { t.isUpMonsterGame = true; t.upMonsterCollected = {0, 0, 1}; }, 1},
    {"Lollipop", "L LL . . / b b y b", {3, 0}, {2, 0}, ". . . . / . L . y",
     [](LevelTarget& t) { t.isLollipopGame = true; t.lollipopNeed = 1; }, 1},
    {"Tree", "b b y b / :tree :tree2 :shade:tree :tree", {3, 1}, {2, 1}, ". . . y / . :tree :shade :tree",
     [](LevelTarget& t) { t.isChristmasTreeGame = true; t.christmasTreeRequiredNeed = 2; }, 2},
    {"ColourJelly", "g g y g / :cjelly3 :cjelly2 :shade:cjelly3 :cjelly3", {3, 1}, {2, 1},
     ". . . y / . :cjelly2 :shade :cjelly3",
     [](LevelTarget& t) { t.isColorJellyGame = true; t.needColorJelly = 2; }, 2},
    {"LinePiece", "b| b- y b", {3, 0}, {2, 0}, ". . . .",
     [](LevelTarget& t) { t.isCollectSpecialHV = true; t.SpecialHVNeed = 2; }, 2},
    {"LinePieceByColourBomb", "@ g r g|", {0, 0}, {1, 0}, ". . r .",
     [](LevelTarget& t) { t.isCollectSpecialHV = true; t.SpecialHVNeed = 1; }, 1},
    {"Bomb", "r b* b y b", {4, 0}, {3, 0}, ". . . . y",
     [](LevelTarget& t) { t.isCollectSpecialBoom = true; t.SpecialBoomNeed = 1; }, 1},
    {"ColourBomb", "@ g r g", {0, 0}, {1, 0}, ". . r .",
     [](LevelTarget& t) { t.isCollectSpecialRainbow = true; t.SpecialRainbowNeed = 1; }, 0},
    {"SilverCoin", "$ $ b b y b", {5, 0}, {4, 0}, "$ . . . . y",
     [](LevelTarget& t) { t.isSilverCoinGame = t.isCollectSilverCoin = true; t.silverCoinNeed = 1; }, 1},
    {"Chocolate", "b b y b / :choc :choc2 :shade:choc :choc", {3, 1}, {2, 1}, ". . . y / . :choc :shade :choc",
     [](LevelTarget& t) { t.isCollectChocolate = true; t.chocolateNeed = 2; }, 2},
};
// clang-format on

class KindGoal : public testing::TestWithParam<GoalCase> {};

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Goals, KindGoal, testing::ValuesIn(kGoals), [](const auto& goal) { return goal.param.name; });

TEST_P(KindGoal, IsCountedByItsRule) {
    const GoalCase& goal = GetParam();
    const auto edit = [&](LevelFile& file) {
        // With the score goal off, the goal that ask sets is the one to be met, and with the
        // chances at 0 nothing is spawned by chance to disturb the drawing. ask runs last, so that
        // it has the final word on the target.
        file.target.isScoreGame = false;
        file.target.chanceToSpawn = file.target.upMonsterChanceToSpawn = 0;
        goal.ask(file.target);
    };
    TestLevel level{goal.before, {.edit = edit}};
    // Guards against a goal that is met from the start, which would let the case pass without its
    // move.
    ASSERT_FALSE(wc().isPlayerWon());
    level.play(goal.from, goal.to);
    level.wait(3);

    EXPECT_EQ(level.picture(), goal.after);
    // The goal under test is the first in the list, as the score goal is off; nothing of it may be
    // left to collect.
    EXPECT_EQ(wc().remaining(screen().typeList.at(0)), 0);
    EXPECT_EQ(screen().typeCurrentCount, goal.starSteps);
    EXPECT_TRUE(wc().isPlayerWon());
    EXPECT_TRUE(level.shown("enough")) << "the goal's slot is ticked";
}

TEST(Goals, ALayerOnAnotherFliesUpToItsCounterWhenItGoes) {
    const struct {
        const char* drawing;
        void (*ask)(LevelTarget&);
    } cases[] = {
        {":shade:choc", [](LevelTarget& t) { t.isCollectChocolate = true, t.chocolateNeed = 1; }},
        {":shade:tree", [](LevelTarget& t) { t.isChristmasTreeGame = true, t.christmasTreeRequiredNeed = 1; }},
        {":shade:cjelly", [](LevelTarget& t) { t.isColorJellyGame = true, t.needColorJelly = 1; }},
    };
    for (const auto& [drawing, ask] : cases) {
        const auto edit = [ask](LevelFile& file) {
            file.target.isScoreGame = false;
            ask(file.target);
        };
        TestLevel level{drawing, {.edit = edit}};
        // Hits the panel directly, so that no match is needed. Only the upper layer may go:
        // ":shade:choc" becomes ":shade".
        level.at({0, 0}).panelHit();
        level.wait(1.5F);
        EXPECT_EQ(level.picture(), ":shade") << drawing;
        EXPECT_TRUE(level.shown("enough")) << drawing << ": its counter has been reached";
    }
}

/// The first status pass may meet a goal before the screen builds its slots.
TEST(KindGoals, AGoalMetBeforeTheScreenIsBuiltKeepsItsSlotAndItsStars) {
    const auto edit = [](LevelFile& file) {
        file.target.isScoreGame = false;
        file.target.chanceToSpawn = 0;
        file.target.isTreasureGame = true;
        file.target.spawnTreasuerType = {1};
        // Column 0, row 1 is where T already stands in the drawing, so the goal is met before a
        // move is made.
        file.target.treasureGoal = {{0, 1}};
    };
    TestLevel level{"T . . . / b b y b", {.edit = edit}};
    level.wait(3);
    ASSERT_EQ(screen().typeList.size(), 1);
    // One step in total and one reached: the early goal is neither lost nor counted twice.
    EXPECT_EQ(screen().typeTotalCount, 1);
    EXPECT_EQ(screen().typeCurrentCount, 1);
    EXPECT_TRUE(wc().isPlayerWon());
    EXPECT_TRUE(level.shown("enough"));
}

}  // namespace
}  // namespace crumb
