// How many of each thing the game has.
#pragma once

namespace crumb {

inline constexpr int kLevelCount = 270;
inline constexpr int kMaxStars = 3;
inline constexpr int kMaxLives = 5;
inline constexpr int kPetCount = 11;
inline constexpr int kMaxPetLevel = 10;
inline constexpr int kNoPet = -1;
inline constexpr int kMissionCount = 7;
inline constexpr int kRewardDays = 7;

}  // namespace crumb
