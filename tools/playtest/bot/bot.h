// A player for the running level. It plays by touch, aims at the goals, and uses no booster, pet or continue.
#pragma once

#include "playtest/driver.h"

namespace crumb {

/// The seconds that the bot waits before each move: on timed levels the clock runs meanwhile.
inline constexpr float kThinkingSeconds = 1.5F;

/// Plays until the win or lose panel shows, following a tutorial if one runs. A fault throws std::runtime_error: a
/// board at rest that breaks its rules, a swap that does not count, or two minutes without a turn or a result.
struct PlayedLevel {
    /// The moves that the level allowed, balloons' included, before the leftovers were spent; 0 without a limit.
    int allowedMoves = 0;
    /// What the best swap of the first board that the bot chose on was worth to the goals (see chooseSwap).
    float firstSwapValue = 0;
};

PlayedLevel playLevel(Driver& game, float thinkingSeconds = kThinkingSeconds);

/// Call before the level opens.
void skipTutorials();

}  // namespace crumb
