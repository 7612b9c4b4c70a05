/*
 * Reopens a save folder in a new game, lets the map and the audit settle it, and returns the saved
 * values that count as belongings.
 */
#include "support/belongings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "playtest/journeys/audit.h"
#include "support/played_game.h"

namespace crumb {

Prefs::Values belongingsIn(const TemporaryFolder& data, std::optional<double> wallClock) {
    PlayedGame game{{.dataFolder = data.path()}};
    if (wallClock) WallClock::set(*wallClock);
    EXPECT_FALSE(exists(data.path() / "save.db.damaged-1"));
    game.loadScene("map");
    auditProgress();
    Prefs::Values owned = Prefs::all();
    // Keeps entries by the start of their key, except the heart time, which shares the
    // "global_item_" start but is no possession.
    std::erase_if(owned, [](const auto& entry) {
        static constexpr std::array kOwned{"global_item_", "PetsDatas_", "Get_Mission_Reward_Get",
                                           "rewardData_",  "Snow",       "DayIsLucky"};
        return entry.first == "global_item_heart_time" ||
               std::ranges::none_of(kOwned, [&](const char* start) { return entry.first.starts_with(start); });
    });
    // Whole division drops loose coins: 1230 becomes 24.
    owned["global_item_coin_count"] = Prefs::getInt("global_item_coin_count") / 50;
    return owned;
}

}  // namespace crumb
