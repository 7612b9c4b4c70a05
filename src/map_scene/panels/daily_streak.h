// The rules of the seven-day login reward.
#pragma once

#include <array>

#include "map_scene/rewards/prize.h"

namespace crumb {

inline constexpr std::array<Prize, kRewardDays> kDailyGifts{prize::coins(500), prize::refresh(1), prize::oneCell(1),
                                                            prize::area(1),    prize::row(1),     prize::column(1),
                                                            prize::coins(2500)};

/// Whether a gift waits today. A streak that is finished or broken starts again here.
bool checkDailyStreak();

/// Pays the streak's next gift. False when all seven are taken.
bool claimDailyGift();

}  // namespace crumb
