// The pictures of the level goals, by the icon numbers of the play popup: 1-6 colour slots 0-5, 7 roaming
// monster, 8-11 treasures, 12 shaded cell, 13 boss, 14-19 climbing monsters by colour, 20 lollipop, 21 tree,
// 22 colour jelly, 23 line special, 24 bomb, 25 colour bomb, 26 silver coin, 27 chocolate, 28 ketchup.
// Every picture is 64 points square, and no name contains another, since goal slots are found by substring.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace crumb {

/// The goal icon of each colour slot. These blink: each has a twin whose name ends in " 1".
inline constexpr std::array<std::string_view, 8> kColourGoalSprites{
    "board/goals/gem blue",  "board/goals/gem yellow", "board/goals/gem green",  "board/goals/gem red",
    "board/goals/gem brown", "board/goals/gem purple", "board/goals/gem tomato", "board/goals/gem ketchup"};

inline constexpr std::array<std::string_view, 28> kGoalIconSprites{
    kColourGoalSprites[0],           kColourGoalSprites[1],         kColourGoalSprites[2],
    kColourGoalSprites[3],           kColourGoalSprites[4],         kColourGoalSprites[5],
    "board/cells/penguin",           "board/pieces/biscuit_chip",   "board/pieces/biscuit_butter",
    "board/pieces/biscuit_jam",      "board/pieces/biscuit_ginger", "board/props/ice_icon",
    "board/props/dragon_icon",       "board/carriers/ladybug_blue", "board/carriers/ladybug_yellow",
    "board/carriers/ladybug_green",  "board/carriers/ladybug_red",  "board/carriers/ladybug_brown",
    "board/carriers/ladybug_purple", "board/pieces/lollipop",       "board/cells/cake_1",
    "board/cells/pudding_green",     "board/props/line_icon",       "board/props/bomb_icon",
    "board/pieces/heart_cake",       "board/pieces/silver_coin",    "board/cells/chocolate_1",
    kColourGoalSprites[7],
};

/// Empty for a number outside 1 to 28.
constexpr std::string_view goalIconSprite(int icon) {
    const auto index = static_cast<std::size_t>(icon - 1);
    return index < kGoalIconSprites.size() ? kGoalIconSprites[index] : std::string_view{};
}

}  // namespace crumb
