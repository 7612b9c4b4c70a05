// Saves to start from, and the short cuts through the menus that several tests take.
#pragma once

#include <array>

#include "player_data/game_data_manager.h"
#include "support/played_game.h"

namespace crumb {

inline void presetFrontier(int level) {
    Prefs::setInt("global_item_level_num", level - 1);
}

/// `secondsAgo` is when the next life began to grow.
inline void presetLives(int lives, int secondsAgo = 0) {
    Prefs::setInt("global_item_heart_num", lives);
    Prefs::setString("global_item_heart_time", std::to_string(WallClock::unixSeconds() - secondsAgo));
}

/// Coins, then the boosters: one cell, area, row, column, refresh.
using Purse = std::array<int, 6>;

/// As saved, less what a new player starts with.
inline Purse savedGains() {
    const auto gained = [](const char* booster) { return Prefs::getInt(std::string{"global_item_"} + booster, 1) - 1; };
    return {Prefs::getInt("global_item_coin_count"),
            gained("property_num_one"),
            gained("property_num_nine"),
            gained("property_num_h"),
            gained("property_num_v"),
            gained("property_ref")};
}

inline void presetCoins(int coins) {
    Prefs::setInt("global_item_coin_count", coins);
}

inline void waitForScene(Driver& game, std::string_view name) {
    game.waitFor(
        name, [name] { return world().sceneName() == name; }, 10);
}

inline void enterMapFromMenu(Driver& game) {
    game.loadScene("LoadScene");
    game.tap("PlayButton");
    game.tap("RoomPlayButton");
    waitForScene(game, "map");
    game.step();
}

}  // namespace crumb
