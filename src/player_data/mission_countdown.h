// The 24 hours that an open cookie mission gives, kept under "time" and the mission's number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace crumb {

/// The seconds that an open mission allows.
inline constexpr std::int64_t kMissionSeconds = 86400;

/// A moment kept as decimal text; 0 when it is missing, negative or no number.
std::int64_t savedMoment(std::string_view key);

std::string missionCountdownKey(int mission);
/// Of the local clock, as the countdowns are kept.
std::int64_t missionClockSeconds();
/// When the countdown began; 0 when none has, or the key is no number.
std::int64_t missionCountdownStart(int mission);
/// 0 or less once it has run out, or when none has begun; the whole day while the clock is behind its start.
std::int64_t missionSecondsLeft(int mission);

/// Unlocks it, and a countdown that ran out unseen makes way for a fresh one, which begins when its card shows.
/// Else an unlock, bought or free, would be taken back the moment it is seen.
void unlockMissionAfresh(int mission);

}  // namespace crumb
