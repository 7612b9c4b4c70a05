// The rules of the seven-day login reward.
#pragma once

#include <array>
#include <string_view>

#include "player_data/game_data_manager.h"

namespace crumb {

struct DailyGift {
    std::string_view sprite;
    int amount;
    void (GameDataManager::*add)(int);
};

inline constexpr std::array<DailyGift, kRewardDays> kDailyGifts{{
    {"ui/icon/coin", 500, &GameDataManager::addConin_Count},
    {"ui/booster/ref", 1, &GameDataManager::addPropertyNumRef},
    {"ui/booster/one", 1, &GameDataManager::addPropertyNumOne},
    {"ui/booster/nine", 1, &GameDataManager::addPropertyNumNine},
    {"ui/booster/h", 1, &GameDataManager::addPropertyNumH},
    {"ui/booster/v", 1, &GameDataManager::addPropertyNumV},
    {"ui/icon/coins", 2500, &GameDataManager::addConin_Count},
}};

/// Whether a gift waits today. A streak that is finished or broken starts again here.
bool checkDailyStreak();

/// Pays the streak's next gift. False when all seven are taken.
bool claimDailyGift();

}  // namespace crumb
