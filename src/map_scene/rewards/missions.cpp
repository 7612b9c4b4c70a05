#include "map_scene/rewards/missions.h"

#include <fmt/core.h>

#include <charconv>

#include "map_scene/menu_habits.h"
#include "platform/storage/prefs.h"
#include "platform/system/wall_clock.h"

namespace crumb {
namespace {

constexpr std::int64_t kTicksASecond = 10'000'000;
/// The seconds that an open mission allows.
constexpr std::int64_t fixedTime = 86400;

/// 0 when it is missing or is no number.
std::int64_t savedMoment(std::string_view key) {
    const std::string text = Prefs::getString(key);
    std::int64_t moment = 0;
    std::from_chars(text.data(), text.data() + text.size(), moment);
    return std::max<std::int64_t>(moment, 0);
}

std::string countdownKey(int mission) {
    return "time" + std::to_string(mission);
}

std::int64_t localSeconds() {
    return WallClock::localTicks() / kTicksASecond;
}

}  // namespace

void Mission::buy() const {
    playerData().addConin_Count(-price());
    playerData().UnlockMission(number, 1);
    // A countdown that ran out unseen would lock the mission again the moment it is paid for.
    if (secondsLeft() <= 0) Prefs::setString(countdownKey(number), "0");
}

void Mission::claim() const {
    if (!exists() || !unlocked() || !levelPassed() || claimed()) return;
    kMissionRewards[number].pay();
    playerData().GetMission(number);
    // Today's mission is open in memory only, and a claimed one must stay open for good.
    playerData().UnlockMission(number, 1);
}

void Mission::startCountdown() const {
    const std::string key = countdownKey(number);
    if (savedMoment(key) == 0) Prefs::setString(key, std::to_string(localSeconds()));
}

std::int64_t Mission::secondsLeft() const {
    const std::string key = countdownKey(number);
    const std::int64_t now = localSeconds();
    // A start later than now, which a damaged save or a clock set forward and back leaves, counts as now.
    if (savedMoment(key) > now) Prefs::setString(key, std::to_string(now));
    return savedMoment(key) - now + fixedTime;
}

void Mission::expire() const {
    Prefs::setString(countdownKey(number), "0");
    if (!claimed()) playerData().UnlockMission(number, 0);
}

void offerMissions(int secondsADay) {
    const std::int64_t firstRun = savedMoment(kFirstRunKey);
    const std::int64_t today = firstRun == 0 ? 0 : (WallClock::localTicks() - firstRun) / kTicksASecond / secondsADay;
    for (int day = 0; day < kMissionCount && day <= today; ++day) {
        GameData::MissionStartOrNot[day] = 1;
        if (day == today) GameData::MissionLockOrNot[day] = 1;
    }
}

std::string countdownText(std::int64_t seconds) {
    return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace crumb
