// Picks a swap by what it would clear at once. Like a player, it does not know what will fall in afterwards.
#pragma once

#include <optional>

#include "board_engine/board_types.h"

namespace crumb {

struct Swap {
    Cell from;
    Cell to;
};

/// Nothing when the running level's board has no move.
std::optional<Swap> chooseSwap();

}  // namespace crumb
