// Picks a swap by what it would clear at once. Like a player, it does not know what will fall in afterwards.
#pragma once

#include <optional>

#include "board_engine/board_types.h"

namespace crumb {

struct Swap {
    Cell from;
    Cell to;
};

/// Nothing when the running level's board has no move. `value` gets what the swap is worth to the goals: a goal
/// item cleared or hit is worth about 10, any other piece about 1.
std::optional<Swap> chooseSwap(float* value = nullptr);

}  // namespace crumb
