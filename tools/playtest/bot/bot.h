// A player for the running level. It plays by touch, aims at the goals, and uses no booster, pet or continue.
#pragma once

#include "playtest/driver.h"

namespace crumb {

/// Plays until the win or lose panel shows, following a tutorial if one runs. A fault throws std::runtime_error: a
/// board at rest that breaks its rules, a swap that does not count, or two minutes without a turn or a result.
void playLevel(Driver& game);

/// Call before the level opens.
void skipTutorials();

}  // namespace crumb
