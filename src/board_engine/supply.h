// Where the piece for an empty cell comes from: straight down the column, diagonally past an obstacle, or over the
// edge.
#pragma once

#include <optional>

#include "board_engine/board.h"

namespace crumb {

struct Supply {
    Board* source = nullptr;  ///< Null: a new piece enters at the edge.
    Board* target = nullptr;  ///< The cell that asked, or one further on that a slide can reach.
};

/// On a hexagon board sideways gravity has two slanted sources; `lowerFirst` says which is tried first.
std::optional<Supply> findSupply(Board& target, bool lowerFirst = false);

}  // namespace crumb
