// Saves to start from, and the short cuts through the menus that several tests take.
#pragma once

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
