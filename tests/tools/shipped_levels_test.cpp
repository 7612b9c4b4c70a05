// The 270 levels as a whole: their variety, the facts of their previews, and that each can be played.
#include <map>
#include <set>

#include "level_rules/level_index.h"
#include "levels/make.h"
#include "player_data/game_limits.h"
#include "playtest/bot/bot.h"
#include "playtest/level_play.h"
#include "support/played_game.h"

namespace crumb {
namespace {

// Read from the source folder on the first call and kept until the program ends, so the tests
// share one copy and may hold references into it.
const std::vector<Recipe>& shippedRecipes() {
    static const auto kRecipes = readRecipes(SOURCE_FOLDER "/assets/levels");
    return kRecipes;
}

long levelsWhere(const std::function<bool(const Recipe&)>& holds) {
    return std::ranges::count_if(shippedRecipes(), holds);
}

// Counts levels, not cells: a level with forty matching cells adds one, just like a level with a
// single one.
long levelsWithACell(const std::function<bool(const DrawnCell&)>& holds) {
    return levelsWhere([&](const Recipe& recipe) {
        return std::ranges::any_of(recipe.places(), [&](GoalCell at) { return holds(recipe.at(at.x, at.y)); });
    });
}

// A level with several goals from the set still adds only one.
long levelsWithAGoalIcon(const std::set<int>& icons) {
    return levelsWhere([&](const Recipe& recipe) {
        return std::ranges::any_of(recipe.goals, [&](const Goal& goal) { return icons.contains(goal.icon); });
    });
}

TEST(ShippedLevels, UseEveryKindAndGoalSeveralTimes) {
    ASSERT_EQ(shippedRecipes().size(), kLevelCount);
    for (int kind = 0; kind < kPieceKindCount; ++kind) {
        // A pop piece is on and off in turn, however it is drawn.
        const PieceKind drawn = PieceKind{kind} == PieceKind::PopOn ? PieceKind::PopOff : PieceKind{kind};
        EXPECT_GE(levelsWithACell([drawn](auto& cell) { return cell.piece == drawn; }), 3) << "piece " << kind;
    }
    // The template kind is only where a new kind starts from.
    for (int kind = 0; kind < static_cast<int>(PanelKind::ATemplate); ++kind) {
        // Looks in the baked layout. Conveyors are told by their row, 1 for right and -1 for left,
        // while the other kinds may lie in the plain panel array or inside a stack of panels, so
        // both are searched. Every kind bakes the levels again, until the answer for each is
        // known.
        const auto hasKind = [kind](const Recipe& recipe) {
            const LevelLayout layout = bake(recipe).layout;
            if (PanelKind{kind} == PanelKind::ConveyorRight) return std::ranges::count(layout.conveyRowArray, 1) > 0;
            if (PanelKind{kind} == PanelKind::ConveyorLeft) return std::ranges::count(layout.conveyRowArray, -1) > 0;
            const auto stacked = [kind](auto& stack) { return std::ranges::count(stack.panelArray, kind) > 0; };
            return std::ranges::count(layout.panelArray, kind) > 0 ||
                   std::ranges::any_of(layout.multiPanelArray, stacked);
        };
        EXPECT_GE(levelsWhere(hasKind), 3) << "cell " << kind;
    }
    EXPECT_GE(levelsWithACell([](auto& cell) { return cell.wallLeft || cell.wallBelow; }), 3);

    // Icons in one set count as the same kind of goal, so the four levels asked for below may be
    // spread over the set. Together the sets cover icons 1 to 28, and a new icon needs a place
    // here.
    const std::set<int> goalKinds[] = {{1, 2, 3, 4, 5, 6, 28},
                                       {7},
                                       {8, 9, 10, 11},
                                       {12},
                                       {13},
                                       {14, 15, 16, 17, 18, 19},
                                       {20},
                                       {21},
                                       {22},
                                       {23},
                                       {24},
                                       {25},
                                       {26},
                                       {27}};
    for (const auto& icons : goalKinds) EXPECT_GE(levelsWithAGoalIcon(icons), 4) << "icon " << *icons.begin();
    EXPECT_GE(levelsWhere([](auto& recipe) { return recipe.target.isTimerGame; }), 12);
    EXPECT_GE(levelsWhere([](auto& recipe) { return recipe.hexagons; }), 12);
    EXPECT_GE(levelsWhere([](auto& recipe) { return recipe.target.isAttackBearGame; }), 6);
}

TEST(ShippedLevels, EachHasALayoutOfItsOwnAndAFairLimit) {
    std::vector<LevelLayout> layouts;
    for (const Recipe& recipe : shippedRecipes()) {
        const LevelLayout layout = bake(recipe).layout;
        // When nothing matches, find returns the end, and the result is the number of layouts so
        // far plus one. For level 5 that is 4 + 1 = 5, its own number; a copy of level 2 gives 2.
        // This also requires the recipes to come in order, numbered from 1.
        const auto twin = std::ranges::find(layouts, layout) - layouts.begin() + 1;
        EXPECT_EQ(twin, recipe.number) << "has the layout of an earlier level";
        layouts.push_back(layout);
        // Levels without a move limit leave only after their layout is stored, so later levels are
        // compared with them too.
        if (!recipe.target.isMaxMovesGame) continue;
        EXPECT_THAT(recipe.target.allowedMoves, testing::AllOf(testing::Ge(12), testing::Le(50))) << recipe.number;
    }
}

TEST(ShippedLevels, PreviewsKeepTheirFacts) {
    // Keyed by level number, while the index counts from 0. The second number of a row tells how
    // many dashed pairs follow: level 11 has 3, then 1-21, 3-21 and 4-21.
    const std::map<int, std::string> rows{{1, "1,1,1-15"},
                                          {4, "1,2,4-20,2-20"},
                                          {11, "1,3,1-21,3-21,4-21"},
                                          {30, "1,1,13-1"},
                                          {33, "1,4,2-40,3-40,12-28,7-6"},
                                          {48, "1,4,8-1,9-1,10-1,11-1"},
                                          {236, "2,2,1-55,6-55"},
                                          {270, "1,1,12-21"}};
    for (const auto& [level, row] : rows) EXPECT_EQ(LevelIndex::shipped().levelTarget.at(level - 1), row);

    std::map<size_t, int> byGoalCount;
    for (const Recipe& recipe : shippedRecipes()) ++byGoalCount[recipe.goals.size()];
    // The four counts add up to 270, so no level may have zero goals or more than four. Giving a
    // level another goal means changing two of these figures.
    EXPECT_EQ(byGoalCount, (std::map<size_t, int>{{1, 49}, {2, 107}, {3, 79}, {4, 35}}));
    for (int icon = 1; icon <= 28; ++icon) EXPECT_GT(levelsWithAGoalIcon({icon}), 0) << "icon " << icon;
    EXPECT_EQ(levelsWhere([](auto& recipe) { return recipe.weaponTitle; }), 1);
}

constexpr int kLevelsATest = 10;

using TenLevels = testing::TestWithParam<int>;

// A win and a loss both pass, since only an exception counts as failure, and the remaining levels
// of the ten are still played after one. Each level gets a new game, so nothing carries over from
// the level before.
TEST_P(TenLevels, ArePlayedToAResultByTheBot) {
    for (int level = GetParam(); level < GetParam() + kLevelsATest; ++level) {
        PlayedGame game;
        skipTutorials();
        openLevelScene(game, level);
        EXPECT_NO_THROW(playLevel(game)) << "level " << level;
    }
}
// The parameters are 1, 11, 21 and so on up to 261, and each test plays its parameter and the nine
// levels after it. The loop does not check for the last level, so the level count has to stay a
// multiple of kLevelsATest.
INSTANTIATE_TEST_SUITE_P(From, TenLevels, testing::Range(1, kLevelCount + 1, kLevelsATest),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace crumb
