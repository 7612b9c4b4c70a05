/*
 * Translates goal names into switches and numbers of the level's target. A goal's place in
 * `kGoalNames` gives its icon, and the icon decides in `askFor` what is set: a switch and number
 * from `kCountedGoals`, or a slot in the lists for colours, treasures or climbers. `addGoal` also
 * records the goal in `recipe.goals`, from which `previewRow` builds its text.
 */
#include "levels/recipe_goals.h"

#include <fmt/format.h>

#include <algorithm>

namespace crumb {
namespace {

// The gap between two first icons is the number of variants: 12 - 8 = 4 treasures, and below 20 -
// 14 = 6 climbers.
constexpr int kTreasureKinds = kShadeIcon - kTreasureIcon;
constexpr int kClimberColours = kLollipopIcon - kClimberIcon;

/// In the order of their icons.
constexpr std::array<std::string_view, kKetchupIcon> kGoalNames{
    "b",  "y",  "g",  "r",  "n",  "p",        "roamer", "x1",    "x2",   "x3",   "x4",    "shade",  "boss",      "b^",
    "y^", "g^", "r^", "n^", "p^", "lollipop", "tree",   "jelly", "line", "bomb", "heart", "silver", "chocolate", "k"};

/// A goal that is one switch and one number.
struct CountedGoal {
    int icon;
    bool LevelTarget::*enabled;
    int LevelTarget::*need;
};

constexpr std::array kCountedGoals{
    CountedGoal{kRoamerIcon, &LevelTarget::isRandomMonsterGame, &LevelTarget::randomMonsterNeed},
    CountedGoal{kShadeIcon, &LevelTarget::isClearShadedGame, &LevelTarget::shadesRequiredNeed},
    CountedGoal{kBossIcon, &LevelTarget::isBossGame, &LevelTarget::totalbloodcount},
    CountedGoal{kLollipopIcon, &LevelTarget::isLollipopGame, &LevelTarget::lollipopNeed},
    CountedGoal{kTreeIcon, &LevelTarget::isChristmasTreeGame, &LevelTarget::christmasTreeRequiredNeed},
    CountedGoal{kJellyIcon, &LevelTarget::isColorJellyGame, &LevelTarget::needColorJelly},
    CountedGoal{kLineIcon, &LevelTarget::isCollectSpecialHV, &LevelTarget::SpecialHVNeed},
    CountedGoal{kBombIcon, &LevelTarget::isCollectSpecialBoom, &LevelTarget::SpecialBoomNeed},
    CountedGoal{kHeartIcon, &LevelTarget::isCollectSpecialRainbow, &LevelTarget::SpecialRainbowNeed},
    CountedGoal{kSilverIcon, &LevelTarget::isCollectSilverCoin, &LevelTarget::silverCoinNeed},
    CountedGoal{kChocolateIcon, &LevelTarget::isCollectChocolate, &LevelTarget::chocolateNeed},
};

void askForColour(LevelTarget& target, int slot, int count) {
    target.isGetTypesGame = true;
    target.numToGet[slot] = count;
}

void askForTreasure(LevelTarget& target, int kind, int count) {
    // Reads the switch before the next line sets it: the first treasure starts the sum at 0 and
    // later ones add to it, so `x1 2 x3 1` makes 3.
    target.numOfTreasures = (target.isTreasureGame ? target.numOfTreasures : 0) + count;
    target.isTreasureGame = true;
    target.spawnTreasuerType.resize(kTreasureKinds);
    target.spawnTreasuerType[kind] = count;
}

void askForClimbers(LevelTarget& target, int slot, int count) {
    target.isUpMonsterGame = true;
    target.upMonsterCollected.resize(kClimberColours);
    target.numOfupMonster.resize(kClimberColours);
    target.upMonsterCollected[slot] = count;
    target.numOfupMonster[slot] = true;
}

// The order of the tests matters. Each `>=` catches all icons above its bound, so the ketchup
// icon, 28, has to be picked out before the climbers, and the climbers before the treasures. `x3`
// has icon 10 and becomes treasure kind 2; `y^` has 15 and becomes climber slot 1.
void askFor(LevelTarget& target, int icon, int count) {
    if (const auto* goal = std::ranges::find(kCountedGoals, icon, &CountedGoal::icon); goal != kCountedGoals.end()) {
        target.*goal->enabled = true;
        target.*goal->need = count;
    } else if (icon == kKetchupIcon) {
        askForColour(target, kKetchupSlot, count);
    } else if (icon >= kClimberIcon) {
        askForClimbers(target, icon - kClimberIcon, count);
    } else if (icon >= kTreasureIcon) {
        askForTreasure(target, icon - kTreasureIcon, count);
    } else {
        askForColour(target, icon - kColourIcon, count);
    }
}

}  // namespace

void addGoal(Recipe& recipe, std::string_view name, int count) {
    const auto* known = std::ranges::find(kGoalNames, name);
    if (known == kGoalNames.end()) {
        throw RecipeError{fmt::format("'{}' is none of the goals {}", name, fmt::join(kGoalNames, " "))};
    }
    const int icon = static_cast<int>(known - kGoalNames.begin()) + 1;
    // A second entry would overwrite the first one's number and, for a treasure, add to the sum
    // again, so it is refused before the target changes.
    if (std::ranges::count(recipe.goals, icon, &Goal::icon) != 0) {
        throw RecipeError{fmt::format("the goal '{}' is named twice", name)};
    }
    askFor(recipe.target, icon, count);
    // The boss's number is its blood; there is only one of it to beat.
    recipe.goals.push_back({icon, icon == kBossIcon ? 1 : count});
}

std::string_view goalName(int icon) {
    // `at` throws `std::out_of_range` for an icon outside 1 to 28.
    return kGoalNames.at(icon - 1);
}

std::string previewRow(const Recipe& recipe) {
    std::string row = fmt::format("{},{}", recipe.weaponTitle ? 2 : 1, recipe.goals.size());
    // With `weapon`, `r 20` and `boss 30` the row is `2,2,4-20,13-1`.
    for (const Goal& goal : recipe.goals) row += fmt::format(",{}-{}", goal.icon, goal.count);
    return row;
}

}  // namespace crumb
