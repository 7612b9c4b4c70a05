// The goals that a recipe can name: one for each icon of the play popup.
#pragma once

#include <string>
#include <string_view>

#include "levels/recipe.h"

namespace crumb {

/// Icon numbers of the play popup. Where a goal has variants, this is the first.
enum GoalIcon {
    kColourIcon = 1,
    kRoamerIcon = 7,
    kTreasureIcon = 8,
    kShadeIcon = 12,
    kBossIcon = 13,
    kClimberIcon = 14,
    kLollipopIcon = 20,
    kTreeIcon = 21,
    kJellyIcon = 22,
    kLineIcon = 23,
    kBombIcon = 24,
    kHeartIcon = 25,
    kSilverIcon = 26,
    kChocolateIcon = 27,
    kKetchupIcon = 28,
};

/// Switches the goal of that name on in the recipe's target and adds it to its preview.
void addGoal(Recipe& recipe, std::string_view name, int count);

std::string_view goalName(int icon);

/// The level's row in the play popup's table, such as "1,2,4-20,2-20".
std::string previewRow(const Recipe& recipe);

}  // namespace crumb
