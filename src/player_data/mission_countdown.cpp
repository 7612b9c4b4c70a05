#include "player_data/mission_countdown.h"

#include <algorithm>
#include <charconv>

#include "platform/storage/prefs.h"
#include "platform/system/wall_clock.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

constexpr std::int64_t kTicksASecond = 10'000'000;
/// A start further ahead of the clock than this is no clock's error: a damaged save.
constexpr std::int64_t kLargestClockError = 366 * std::int64_t{86400};

}  // namespace

std::int64_t savedMoment(std::string_view key) {
    const std::string text = Prefs::getString(key);
    std::int64_t moment = 0;
    std::from_chars(text.data(), text.data() + text.size(), moment);
    return std::max<std::int64_t>(moment, 0);
}

std::string missionCountdownKey(int mission) {
    return "time" + std::to_string(mission);
}

std::int64_t missionClockSeconds() {
    return WallClock::localTicks() / kTicksASecond;
}

std::int64_t missionCountdownStart(int mission) {
    return savedMoment(missionCountdownKey(mission));
}

std::int64_t missionSecondsLeft(int mission) {
    const std::int64_t now = missionClockSeconds();
    const std::int64_t start = missionCountdownStart(mission);
    if (start > now + kLargestClockError) {
        Prefs::setString(missionCountdownKey(mission), std::to_string(now));
        return kMissionSeconds;
    }
    // A clock set back shows the whole day and leaves the start as it is, so that the day is whole again once the
    // clock is put right.
    return std::min(start, now) - now + kMissionSeconds;
}

void unlockMissionAfresh(int mission) {
    playerData().UnlockMission(mission, 1);
    if (missionSecondsLeft(mission) <= 0) Prefs::setString(missionCountdownKey(mission), "0");
}

}  // namespace crumb
