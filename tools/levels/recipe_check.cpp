/*
 * Refuses recipes that could not be played or won as drawn. `checkRecipe` goes from the settings
 * to each cell, then the portal pairs and last the goals, which are compared with what the level
 * can supply. The first rule broken throws a `RecipeError`, so a recipe shows one fault at a time.
 */
#include "levels/recipe_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "levels/recipe_goals.h"

namespace crumb {
namespace {

// Stands for a supply without limit. It is a plain number so that supplies can be added and
// compared, and small enough that the sum for a handful of goals fits an int.
constexpr int kEndless = 1'000'000;
constexpr int kFewestColours = 3;

void require(bool holds, std::string_view otherwise, int line = 0) {
    if (!holds) throw RecipeError{std::string{otherwise}, line};
}

// Counts cells, not layers: a cell with the same kind in two layers adds one.
int countCells(const Recipe& recipe, auto test) {
    int count = 0;
    for (const DrawnRow& row : recipe.rows) count += static_cast<int>(std::ranges::count_if(row.cells, test));
    return count;
}

int countOf(const Recipe& recipe, PanelKind kind) {
    return countCells(recipe, [kind](const DrawnCell& cell) { return cell.has(kind); });
}

int countOf(const Recipe& recipe, PieceKind kind, std::optional<int> colour = std::nullopt) {
    return countCells(recipe,
                      [&](const DrawnCell& cell) { return cell.piece == kind && (!colour || cell.colour == colour); });
}

int endlessIf(bool spawns, int drawn) {
    return spawns ? kEndless : drawn;
}

int supplyOfColour(const Recipe& recipe, int slot) {
    // Ketchup has a second source, since tomatoes turn into it when matched. Start colours and
    // mixes do not count as spawning.
    const bool spawns = recipe.colours[slot] > 0 || (slot == kKetchupSlot && recipe.colours[kTomatoSlot] > 0);
    return endlessIf(spawns, countCells(recipe, [slot](const DrawnCell& cell) { return cell.colour == slot; }));
}

/// How many items of a goal a player can ever get.
int supplyOf(const Recipe& recipe, int icon) {
    const LevelTarget& target = recipe.target;
    // Icons with a meaning of their own are settled here. The rest belong to ranges, tested from
    // the highest start down, because a climber icon would pass the treasure test too.
    switch (icon) {
        case kRoamerIcon: return countOf(recipe, PanelKind::RandomMonster);
        case kShadeIcon: return countOf(recipe, PanelKind::Shaded);
        // However many cells are drawn as the boss, there is one to beat.
        case kBossIcon: return std::min(1, countOf(recipe, PanelKind::Boss));
        case kLollipopIcon: return countOf(recipe, PieceKind::Lollipop) + countOf(recipe, PieceKind::Lollipop2);
        case kTreeIcon: return countOf(recipe, PanelKind::ChristmasTree);
        case kJellyIcon: return countOf(recipe, PanelKind::ColorJelly);
        case kSilverIcon: return endlessIf(target.CanDropSilverCoin, countOf(recipe, PieceKind::SilverCoin));
        case kChocolateIcon:
            // One chocolate cell or the octopus setting makes the supply endless; without either
            // it is 0.
            return endlessIf(target.isOctopusPanelGame || countOf(recipe, PanelKind::Chocolate) > 0, 0);
        case kKetchupIcon: return supplyOfColour(recipe, kKetchupSlot);
        case kLineIcon:
        case kBombIcon:
        case kHeartIcon: return kEndless;
        default: break;
    }
    if (icon >= kClimberIcon) {
        // The distance from the start of the range is the colour slot, so `kClimberIcon` + 2 asks
        // for climbers of slot 2.
        return endlessIf(target.upMonsterChanceToSpawn > 0,
                         countOf(recipe, PieceKind::MoveUpMonster, icon - kClimberIcon));
    }
    if (icon >= kTreasureIcon) return endlessIf(target.chanceToSpawn > 0, countOf(recipe, PieceKind::Treasure));
    return supplyOfColour(recipe, icon - kColourIcon);
}

void checkSupplies(const Recipe& recipe) {
    int asked = 0;
    int supplied = 0;
    for (const Goal& goal : recipe.goals) {
        const int supply = supplyOf(recipe, goal.icon);
        require(supply >= goal.count, fmt::format("the goal '{}' asks for {}, but the level offers {}",
                                                  goalName(goal.icon), goal.count, supply));
        asked += goal.count;
        // A heart cake counts for its goal, but not for the stars.
        if (goal.icon != kHeartIcon) supplied += supply;
    }
    // Three stars take a fifth more than the goals, rounded down: 20 items asked for make 24, and
    // 7 make 8. Goals of 10 blue pieces and 10 heart cakes also need 24, all of them from the
    // blue.
    const int forThreeStars = asked * 6 / 5;
    require(supplied >= forThreeStars,
            fmt::format("three stars need {} goal items, but the level offers {}", forThreeStars, supplied));
}

void checkSettings(const Recipe& recipe) {
    const LevelTarget& target = recipe.target;
    // Counts the colours that keep falling; one that appears only in `startColours` or a mix does
    // not help.
    const auto colours = std::ranges::count_if(recipe.colours, [](int share) { return share > 0; });
    require(colours >= kFewestColours, "with fewer than three 'colours' the board never comes to rest");
    require(target.isMaxMovesGame || target.isTimerGame, "the level needs 'moves' or 'seconds'");
    require(!recipe.goals.empty() || target.isScoreGame, "the level needs 'goals' or a 'score'");
    require(target.isGetTypesGame || !target.isAttackBearGame, "the bear needs a colour goal for its life");
    require(target.isCollectSilverCoin || !target.CanDropSilverCoin, "silver coins spawn only for a silver goal");
    // Comparing with a default `LevelTarget` shows whether the recipe changed the fuse.
    require(target.isHaveCountDownBoom || target.BoomMoves == LevelTarget{}.BoomMoves,
            "a level file holds the 'fuse' only with 'spawn countdown'");
    require(target.isBossGame || countOf(recipe, PanelKind::Boss) == 0, "the boss needs its goal");
    require(target.isTreasureGame || countOf(recipe, PieceKind::Treasure) == 0, "treasures need their goal");
    require(target.isUpMonsterGame || countOf(recipe, PieceKind::MoveUpMonster) == 0, "climbers need their goal");
}

/// The colour with which a drawn piece would join a line as soon as play starts.
std::optional<int> matchingColour(const Recipe& recipe, GoalCell place) {
    // Outside the drawing there is no colour, so callers may look past the edge.
    if (!recipe.contains(place.x, place.y)) return std::nullopt;
    const DrawnCell& cell = recipe.at(place.x, place.y);
    const bool faceDown = cell.top() == PanelKind::FlipSlate && cell.skin != 0;
    const bool covered = faceDown || cell.top() == PanelKind::Frost || cell.top() == PanelKind::RandomMonster;
    return covered || cell.piece == PieceKind::PopOff ? std::nullopt : cell.colour;
}

/// `rise` is 0 for a row, and 1 or -1 for the slants of a hexagon board, whose odd columns sit lower.
GoalCell rightOf(GoalCell place, int rise) {
    // On a rising slant only the step out of an even column goes up: (2, 3) leads to (3, 4) and
    // then (4, 4). On a falling one only the step out of an odd column goes down: (3, 4) leads to
    // (4, 3) and then (5, 3).
    const bool odd = place.x % 2 != 0;
    return {place.x + 1, place.y + (rise > 0 && !odd ? 1 : 0) - (rise < 0 && odd ? 1 : 0)};
}

// Looks only up and to the right. As `checkRecipe` tries every cell, each line is found from its
// lower or left end.
bool startsLine(const Recipe& recipe, GoalCell place) {
    const std::optional<int> colour = matchingColour(recipe, place);
    const auto same = [&](GoalCell other) { return matchingColour(recipe, other) == colour; };
    const auto sideways = [&](int rise) {
        return same(rightOf(place, rise)) && same(rightOf(rightOf(place, rise), rise));
    };
    const bool upwards = same({place.x, place.y + 1}) && same({place.x, place.y + 2});
    // `colour` must be tested as well, because three cells without a colour compare as equal.
    return colour && (upwards || (recipe.hexagons ? sideways(1) || sideways(-1) : sideways(0)));
}

void checkCell(const Recipe& recipe, GoalCell place) {
    using enum PanelKind;
    const DrawnCell& cell = recipe.at(place.x, place.y);
    const DrawnRow& row = recipe.row(place.y);
    const auto need = [&](bool holds, std::string_view otherwise) {
        // Carries the line of the drawn row, so the message leads to that row and not to the head
        // of the recipe.
        if (!holds) throw RecipeError{fmt::format("cell ({}, {}): {}", place.x, place.y, otherwise), row.line};
    };
    need(!startsLine(recipe, place), "a line of three stands here from the start");
    need(!cell.mix || recipe.mixes[*cell.mix].has_value(), "there is no such 'mix'");
    need(!cell.has(FlipSlate) || cell.layers.front().kind == FlipSlate, "a slate lies under the other layers");

    const auto holds = [&](PanelKind kind) { return cell.has(kind); };
    // A cell has a single `skin` number. On a slate it tells whether the slate is face down, and
    // on `PortalAA` and `PortalBB` it is the portal's number, so these cannot share a cell.
    const auto tagged = std::ranges::count_if(std::array{SnowMonster, FlipSlate, PortalAA, PortalBB}, holds);
    need(tagged <= 1, "a cell takes only one of N, D, I and O");
    const bool anchored =
        tagged > 0 || std::ranges::any_of(std::array{Boss, Flowerpot, Flower, PortalA, PortalB, EmptyNoFalling}, holds);
    need(row.conveyor == 0 || !anchored, "this cannot ride a conveyor");
}

/// Each number is carried by exactly one entrance and one exit.
void checkPortals(const Recipe& recipe, PanelKind entrance, PanelKind exit) {
    // Holds entrances and exits for each number. Two entrances and one exit numbered 3 give {2, 1}
    // and are refused; a recipe without portals leaves the map empty and passes.
    std::map<int, std::pair<int, int>> ends;
    for (const auto [x, y] : recipe.places()) {
        const DrawnCell& cell = recipe.at(x, y);
        for (const DrawnLayer& layer : cell.layers) {
            // The first pair of kinds keeps its number in the layer's strength, the other in the
            // cell's skin.
            const int number = entrance == PanelKind::PortalA ? layer.strength : cell.skin;
            if (layer.kind == entrance) ++ends[number].first;
            if (layer.kind == exit) ++ends[number].second;
        }
    }
    for (const auto& [number, count] : ends) {
        require(count == std::pair{1, 1}, fmt::format("portal {} needs one entrance and one exit", number));
    }
}

}  // namespace

void checkRecipe(const Recipe& recipe) {
    checkSettings(recipe);
    for (const GoalCell place : recipe.places()) checkCell(recipe, place);
    checkPortals(recipe, PanelKind::PortalA, PanelKind::PortalB);
    checkPortals(recipe, PanelKind::PortalAA, PanelKind::PortalBB);
    checkSupplies(recipe);
}

}  // namespace crumb
