// What the end of a level writes to the save: a win's record and progress, or the loss of a life.
#pragma once

#include <cstdint>

namespace crumb {

/// Keeps the level's best stars and score, counts the win, and moves the frontier on.
void windata(int level, int stars, std::int64_t score);
/// Keeps the level's best stars and score only, for a win that `windata` has counted already.
void raiseRecord(int level, int stars, std::int64_t score);
/// Unlocks the cookie mission that a win of this level opens, if there is one.
void MissionUpdata(int level);
void countBeatenBear();

/// Takes a life, starts the refill, and schedules the message that all lives are back.
void subtractHeart();

}  // namespace crumb
