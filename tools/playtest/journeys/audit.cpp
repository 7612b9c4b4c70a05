/*
 * Holds the counts in the save against their allowed ranges and against the copies kept elsewhere,
 * and throws at the first that does not fit. The progress audit runs the count audit first, then
 * checks the star total and the number of level records.
 */
#include "playtest/journeys/audit.h"

#include <fmt/format.h>

#include "level_screen/boosters/booster_table.h"
#include "platform/storage/prefs.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

// Both bounds are allowed values; without `most` only the lower one can fail.
void requireWithin(std::string_view what, int value, int least, int most = std::numeric_limits<int>::max()) {
    if (value < least || value > most) throw std::runtime_error(fmt::format("{}: {} is out of range", what, value));
}

// The two phrases frame the numbers, as in "the star total is 12, but the records hold 11".
void requireEqual(std::string_view what, int value, std::string_view other, int otherValue) {
    if (value != otherValue) throw std::runtime_error(fmt::format("{} {}, but {} {}", what, value, other, otherValue));
}

}  // namespace

void auditCounts() {
    const GlobalDataItem& saved = playerData().data;
    requireWithin("coins", saved.coin_count, 0);
    requireEqual("the save has coins for", saved.coin_count, "the screens for", Commondata::coin_count);
    requireWithin("lives", saved.heart_num, 0, kMaxLives);
    requireWithin("levels won", saved.level_num, 0, kLevelCount);
    for (const Booster& booster : kBoosters) requireWithin(booster.buttonName, *booster.count, 0);
    for (int pet = 0; pet < kPetCount; ++pet) requireWithin("pet level", PetGameData::AllPetsLv[pet], 1, kMaxPetLevel);
}

void auditProgress() {
    auditCounts();
    requireEqual("the star total is", Prefs::getInt(kStarTotalKey), "the records hold", starsOnRecord());
    // A restore from the cloud also makes a record for the level that is open but not yet won.
    const int won = playerData().data.level_num;
    // With 10 levels won, 10 or 11 records pass, while 9 or 12 throw with the difference, -1 or 2,
    // in the message.
    requireWithin("level records beyond the last win", playerData().GetLevelInfoCount() - won, 0, 1);
}

int starsOnRecord() {
    int stars = 0;
    for (const LevelRecord& record : playerData().data.level_infos) stars += record[kRecordStars];
    return stars;
}

}  // namespace crumb
