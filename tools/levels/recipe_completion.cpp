/*
 * Fills in what a drawing and its goals imply, working in place on a `Recipe` whose lines have all
 * been read. Snowmen come first: each two by two block of snow gets one number, kept in the
 * `strength` of its layers. The switches and goal cells follow from the flags that goals and
 * settings have set and from the marks in the drawing.
 */
#include "levels/recipe_completion.h"

#include <algorithm>

namespace crumb {
namespace {

// Written over the strength that the drawing gave the snow, so it must differ from the snowmen's
// numbers, which start at 0.
constexpr int kUnnumbered = -1;

DrawnLayer* snowAt(Recipe& recipe, int x, int y) {
    if (!recipe.contains(x, y)) return nullptr;
    std::vector<DrawnLayer>& layers = recipe.at(x, y).layers;
    const auto snow = std::ranges::find(layers, PanelKind::SnowMonster, &DrawnLayer::kind);
    return snow == layers.end() ? nullptr : &*snow;
}

/// Gives the two by two cells whose bottom left is `corner` to one snowman.
void claimSnow(Recipe& recipe, GoalCell corner, int id) {
    // In the order of their skins: top left, top right, bottom left, bottom right.
    constexpr std::array<GoalCell, 4> kQuarters{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    for (int skin = 1; const GoalCell quarter : kQuarters) {
        const GoalCell place{corner.x + quarter.x, corner.y + quarter.y};
        DrawnLayer* snow = snowAt(recipe, place.x, place.y);
        // Fails for a gap in the block or a cell that another snowman has, as with snow three
        // cells wide.
        if (snow == nullptr || snow->strength != kUnnumbered) {
            throw RecipeError{"a snowman covers two by two cells", recipe.row(corner.y).line};
        }
        snow->strength = id;
        // A digit in the drawing, as in `N3`, has set the skin already and wins.
        if (DrawnCell& cell = recipe.at(place.x, place.y); cell.skin == 0) cell.skin = skin;
        ++skin;
    }
}

void numberSnowmen(Recipe& recipe) {
    std::vector<GoalCell> snow = recipe.places();
    std::erase_if(snow, [&](GoalCell place) { return snowAt(recipe, place.x, place.y) == nullptr; });
    for (const auto [x, y] : snow) snowAt(recipe, x, y)->strength = kUnnumbered;
    int snowmen = 0;
    // Relies on `places()` running column by column from the bottom up: the first unnumbered cell
    // is then the bottom left of its snowman.
    for (const auto [x, y] : snow) {
        if (snowAt(recipe, x, y)->strength == kUnnumbered) claimSnow(recipe, {x, y}, snowmen++);
    }
    recipe.target.isSnowMonsterGame = snowmen > 0;
}

enum class End { Bottom, Top };

/// The marked cells or, when the drawing marks none, the playable cell at that end of each column.
std::vector<GoalCell> goalCells(const Recipe& recipe, bool DrawnCell::*mark, End end) {
    std::vector<GoalCell> marked;
    std::vector<GoalCell> ends;
    for (const GoalCell place : recipe.places()) {
        const DrawnCell& cell = recipe.at(place.x, place.y);
        if (cell.*mark) marked.push_back(place);
        if (!cell.isPlayable()) continue;
        // Rests on the same order: a column's first playable cell opens its entry, and for `Top`
        // each later one replaces it.
        if (ends.empty() || ends.back().x != place.x) ends.push_back(place);
        if (end == End::Top) ends.back() = place;
    }
    // A single mark anywhere replaces the defaults of every column.
    return marked.empty() ? ends : marked;
}

bool anyCell(const Recipe& recipe, auto test) {
    return std::ranges::any_of(recipe.rows, [&](const DrawnRow& row) { return std::ranges::any_of(row.cells, test); });
}

}  // namespace

void completeRecipe(Recipe& recipe) {
    if (recipe.rows.empty()) throw RecipeError{"the level has no drawing"};
    numberSnowmen(recipe);

    LevelTarget& target = recipe.target;
    target.isMultiCollectGame = !recipe.goals.empty() && !target.isScoreGame;
    target.isSilverCoinGame = target.isCollectSilverCoin;
    target.isOctopusPanelGame = anyCell(recipe, [](const DrawnCell& cell) { return cell.has(PanelKind::Octopus); });
    if (target.isTreasureGame) target.treasureGoal = goalCells(recipe, &DrawnCell::treasureExit, End::Bottom);
    if (target.isUpMonsterGame) target.upMonsterGoal = goalCells(recipe, &DrawnCell::climberGoal, End::Top);
}

}  // namespace crumb
