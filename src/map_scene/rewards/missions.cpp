#include "map_scene/rewards/missions.h"

#include <fmt/core.h>

#include "map_scene/menu_habits.h"
#include "platform/storage/prefs.h"
#include "platform/system/wall_clock.h"
#include "player_data/mission_countdown.h"

namespace crumb {
namespace {

constexpr std::int64_t kTicksASecond = 10'000'000;

}  // namespace

void Mission::buy() const {
    playerData().addConin_Count(-price());
    unlockMissionAfresh(number);
}

void Mission::claim() const {
    if (!exists() || !unlocked() || !levelPassed() || claimed()) return;
    kMissionRewards[number].pay();
    playerData().GetMission(number);
    // Today's mission is open in memory only, and a claimed one must stay open for good.
    playerData().UnlockMission(number, 1);
}

void Mission::startCountdown() const {
    if (missionCountdownStart(number) == 0) {
        Prefs::setString(missionCountdownKey(number), std::to_string(missionClockSeconds()));
    }
}

std::int64_t Mission::secondsLeft() const {
    return missionSecondsLeft(number);
}

void Mission::expire() const {
    Prefs::setString(missionCountdownKey(number), "0");
    if (!claimed()) playerData().UnlockMission(number, 0);
}

void offerMissions(int secondsADay) {
    const std::int64_t firstRun = savedMoment(kFirstRunKey);
    const std::int64_t today = firstRun == 0 ? 0 : (WallClock::localTicks() - firstRun) / kTicksASecond / secondsADay;
    for (int day = 0; day < kMissionCount && day <= today; ++day) {
        GameData::MissionStartOrNot[day] = 1;
        if (day != today) continue;
        // Today's unlock is kept in memory only, as the day gives it again; but an old countdown must not end it.
        if (missionSecondsLeft(day) <= 0) Prefs::setString(missionCountdownKey(day), "0");
        GameData::MissionLockOrNot[day] = 1;
    }
}

std::string countdownText(std::int64_t seconds) {
    return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace crumb
