// How kinds tell the screen of progress, and keep the level's lists of where things are.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"

namespace crumb {

/// Steps the star bar and flies the item from the board to its goal slot, whose counter then catches up.
void collectGoalItem(GoalKind goal, Vec3 from, int variant = -1, float wait = 0);

/// How many times the level asks for the piece's colour: 0 or, normally, 1.
int colourGoalsOf(const GamePiece& piece);

/// `collectGoalItem` for a piece whose colour the level asks for. The colour's count is kept by `GamePiece`.
void collectColour(const GamePiece& piece, float wait);

/// Takes one off a goal's counter for a variant that the level may not list at all.
void countDown(std::vector<int>& counters, int variant);

inline void countDownToZero(int& counter) {
    counter = std::max(0, counter - 1);
}

template <class Entry>
std::optional<int> indexIn(const std::vector<Entry>& list, const Entry& entry) {
    const auto found = std::ranges::find(list, entry);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

template <class Entry>
bool isListed(const std::vector<Entry>& list, const Entry& entry) {
    return indexIn(list, entry).has_value();
}

/// Kinds hear of a cell or a piece more than once. True when the entry is new.
template <class Entry>
bool enlist(std::vector<Entry>& list, const Entry& entry) {
    if (isListed(list, entry)) return false;
    list.push_back(entry);
    return true;
}

}  // namespace crumb
