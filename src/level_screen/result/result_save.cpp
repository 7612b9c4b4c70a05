/*
 * Writes the outcome of a level into the save. A win goes through `windata`, which counts it and
 * leaves stars and score to `raiseRecord`; that one only raises values, so it may run again for
 * the same win. A loss goes through `subtractHeart`, which also books the reminder that the lives
 * are full.
 */
#include "level_screen/result/result_save.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/storage/prefs.h"
#include "platform/system/wall_clock.h"
#include "player_data/commondata.h"
#include "player_data/config_data.h"
#include "player_data/game_data.h"
#include "player_data/game_data_manager.h"
#include "player_data/mission_countdown.h"
#include "player_data/time_stamp.h"
#include "services/notifications/notification_controller.h"
#include "services/stubs/submit_achievement.h"

namespace crumb {
namespace {

// A level's place in this list is the number of the mission it unlocks: level 30 gives 2.
constexpr std::array kMissionLevels{10, 20, 30, 39, 49, 54, 57};

constexpr int kHour = 3600;
constexpr int kWakingHour = 8;
constexpr int kBedtimeHour = 20;

/// A damaged save may hold any count.
int raised(int count, int amount) {
    // Lowers the count before adding, as the sum could overflow. `amount` must not be negative.
    return std::min(count, std::numeric_limits<int>::max() - amount) + amount;
}

void addTo(std::string_view key, int amount) {
    Prefs::setInt(key, raised(Prefs::getInt(key), amount));
}

/// Keeps the run of levels that were won one after the other, such as "3,4,5".
void setThroughFiveConsecutiveNumber(int level) {
    const std::string run = Prefs::getString("PassFiveLevel");
    // After "3,4,5", level 6 extends the run, while level 8 starts a new one. With no comma,
    // `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is compared.
    const bool goesOn = !run.empty() && run.substr(run.rfind(',') + 1) == std::to_string(level - 1);
    Prefs::setString("PassFiveLevel", (goesOn ? run + "," : "") + std::to_string(level));
}

/// Levels below it that have no record get empty ones, so that its own lands at its index.
LevelRecord& recordOf(int level) {
    auto& records = GameData::level_infos.items();
    if (std::ssize(records) < level) records.resize(level, {0, 0, 0});
    // Levels count from 1. The reference lasts until the list grows; `raiseRecord` asks for the
    // same level as `windata`, so it does not grow in between.
    return records[level - 1];
}

/// What must be added to a moment of the night to make it the morning after; 0 by day.
int secondsUntilMorning(std::int64_t moment) {
    const LocalTime time = LocalTime::fromUnixSeconds(moment);
    const int sinceMidnight = time.hour * kHour + time.minute * 60 + time.second;
    // At 22:00 this is 32 - 22 = 10 hours, which ends at 8 the next morning.
    if (time.hour >= kBedtimeHour) return (24 + kWakingHour) * kHour - sinceMidnight;
    return std::max(0, kWakingHour * kHour - sinceMidnight);
}

}  // namespace

void windata(int level, int stars, std::int64_t score) {
    setThroughFiveConsecutiveNumber(level);
    LevelRecord& record = recordOf(level);
    // Tested before the count goes up, as only then does 0 mean a first win.
    if (record[kRecordWins] == 0) Commondata::isMoved = true;
    GameData::LevelPlayTime = record[kRecordWins] = raised(record[kRecordWins], 1);
    raiseRecord(level, stars, score);
}

void raiseRecord(int level, int stars, std::int64_t score) {
    LevelRecord& record = recordOf(level);
    if (stars <= kMaxStars && stars > record[kRecordStars]) {
        // Adds only the gain: going from 1 star to 3 adds 2 to the total.
        addTo(kStarTotalKey, stars - record[kRecordStars]);
        record[kRecordStars] = stars;
    }
    // The old best is the lower bound, so a worse score changes nothing; the upper bound makes the
    // cast fit.
    const auto best = std::clamp<std::int64_t>(score, record[kRecordBestScore], std::numeric_limits<int>::max());
    record[kRecordBestScore] = static_cast<int>(best);
    playerData().data.Set_level_infos();
    if (level > playerData().data.level_num) playerData().setLevelNum(level);
    SubmitAchievement::Instance()->Leaderboards();
}

void MissionUpdata(int level) {
    const auto* found = std::ranges::find(kMissionLevels, level);
    if (found != kMissionLevels.end()) unlockMissionAfresh(static_cast<int>(found - kMissionLevels.begin()));
}

void countBeatenBear() {
    addTo("BeatDragonTimes", 1);
}

void subtractHeart() {
    playerData().decrHeartNum();
    const std::int64_t now = GetTimeStamp();
    // A period that is already running keeps its start, so losing another life does not set it
    // back.
    if (playerData().getHeartTime() == "0") playerData().setHeartTime(std::to_string(now));
    const std::int64_t missing = kMaxLives - Commondata::HeartNumber;
    if (missing <= 0) return;
    const std::int64_t wait = missing * ConfigData::every_heart_need_time;
    // With 3 lives missing at 600 seconds each and a period begun 200 seconds ago, the lives are
    // full in 1600. The clamp keeps the result between now and the full wait, even if the stored
    // start lies in the future.
    const std::int64_t fullAt =
        now + std::clamp<std::int64_t>(playerData().heartPeriodStart(now) + wait - now, 0, wait);
    notifications().HeartFullNitificotion(fullAt - now + secondsUntilMorning(fullAt));
}

}  // namespace crumb
