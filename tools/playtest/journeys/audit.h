// What must be true of the player's progress at the end of every frame.
#pragma once

namespace crumb {

/// Throws std::runtime_error for a count that is negative or out of its range.
void auditCounts();

/// The same, and the level records, the star total and the frontier must agree.
void auditProgress();

/// The sum of the level records' stars.
int starsOnRecord();

}  // namespace crumb
