// The numbers that govern lives.
#pragma once

#include "player_data/game_limits.h"

namespace crumb {

struct ConfigData {
    static constexpr int maxLife = kMaxLives;
    static constexpr int every_heart_need_time = 600;  ///< Seconds.
    static constexpr int buyHeartCoin = 3000;          ///< The price of a full refill.
    /// Preference key: the chosen level.
    static constexpr const char* level_name = "MathThree_Level_Name";
};

}  // namespace crumb
