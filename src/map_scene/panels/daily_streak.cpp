#include "map_scene/panels/daily_streak.h"

#include <chrono>

#include "platform/system/wall_clock.h"

namespace crumb {
namespace {

/// Counted on the calendar, so that the length of a year or of a summer-time day does not matter.
std::chrono::sys_days dateOf(int year, int dayOfYear) {
    return std::chrono::sys_days{std::chrono::year{year} / 1 / 1} + std::chrono::days{dayOfYear - 1};
}

void restart(DailyRewardDataItem& streak) {
    streak.days = 0;
    for (int i = 0; i < kRewardDays; ++i) playerData().SetDayReward(i, false);
}

}  // namespace

bool checkDailyStreak() {
    DailyRewardDataItem& streak = playerData().rewardData;
    if (streak.days == kRewardDays) restart(streak);
    if (streak.days == 0) return true;

    const LocalTime today = WallClock::local();
    const auto daysSinceClaim = (dateOf(today.year, today.dayOfYear) - dateOf(streak.year, streak.day)).count();
    // A claim dated after today means the clock went back, not that a day was missed: the streak waits for its day.
    if (daysSinceClaim <= 0) return false;
    if (daysSinceClaim != 1) {
        restart(streak);
        streak.day = 0;
        streak.year = 0;
    }
    return true;
}

bool claimDailyGift() {
    DailyRewardDataItem& streak = playerData().rewardData;
    const int claimed = streak.days;
    if (claimed >= kRewardDays) return false;

    const LocalTime today = WallClock::local();
    playerData().SetDayReward(claimed, true);
    streak.days = claimed + 1;
    streak.day = today.dayOfYear;
    streak.year = today.year;
    kDailyGifts[claimed].pay();
    return true;
}

}  // namespace crumb
