// What a player owns in a save, to tell a deal made whole from one made twice, in part or for nothing.
#pragma once

#include <optional>

#include "platform/storage/prefs.h"
#include "platform/system/files.h"

namespace crumb {

/// Script lines: a player well into the game, with coins to spend, stars to collect and no tutorial due.
inline constexpr const char* kSeasonedPlayer = R"(
    pref playerFirstGame 1
    pref global_item_coin_count 60000
    pref global_item_level_num 14
    pref global_item_level_infos "[[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1],[3,9,1]]"
    pref SnowTotalNumber 42
    pref GuideDatas_guide_level 270
)";

/// Once the game has started again on that folder, opened the map and settled what it still owed. Coins are counted
/// in fifties, since coin pieces pay one each as they are cleared and every deal is in fifties. The game opens at the
/// tests' usual moment unless `wallClock` says another.
Prefs::Values belongingsIn(const TemporaryFolder& data, std::optional<double> wallClock = std::nullopt);

}  // namespace crumb
