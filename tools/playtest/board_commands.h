// The script commands that need a board.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "playtest/script.h"

namespace crumb {

void levelCommand(Call& call);
void swapCommand(Call& call);
void dragCommand(Call& call);
/// Also fails when the board is at rest and breaks one of its rules.
void settleCommand(Call& call);
void botCommand(Call& call);

/// The "level" member of what `state` prints.
nlohmann::json levelState();

}  // namespace crumb
