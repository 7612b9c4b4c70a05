// The five boosters: what each is called, what it costs and where its stock is kept.
#pragma once

#include <array>
#include <string_view>

#include "player_data/game_data_manager.h"
#include "player_data/property_data.h"

namespace crumb {

inline constexpr int kRefreshTag = 1;
inline constexpr int kOneCellTag = 2;
inline constexpr int kAreaTag = 3;
inline constexpr int kRowTag = 4;
inline constexpr int kColumnTag = 5;

struct Booster {
    int tag;
    std::string_view buttonName;
    int price;
    const int* count;
    void (GameDataManager::*adder)(int);

    /// Saves the new stock.
    void add(int amount) const { (playerData().*adder)(amount); }
};

inline constexpr std::array<Booster, 5> kBoosters{{
    {kRefreshTag, "property_ref", 1000, &PropertyData::property_num_ref, &GameDataManager::addPropertyNumRef},
    {kOneCellTag, "property_one", 750, &PropertyData::property_num_one, &GameDataManager::addPropertyNumOne},
    {kAreaTag, "property_nine", 1000, &PropertyData::property_num_nine, &GameDataManager::addPropertyNumNine},
    {kRowTag, "property_h", 1500, &PropertyData::property_num_h, &GameDataManager::addPropertyNumH},
    {kColumnTag, "property_v", 2500, &PropertyData::property_num_v, &GameDataManager::addPropertyNumV},
}};

/// Null for a number that is no booster's tag.
constexpr const Booster* findBooster(int tag) {
    return tag >= kRefreshTag && tag <= kColumnTag ? &kBoosters[tag - 1] : nullptr;
}

/// Null for a name that is no booster button's.
constexpr const Booster* findBooster(std::string_view buttonName) {
    for (const Booster& booster : kBoosters) {
        if (booster.buttonName == buttonName) return &booster;
    }
    return nullptr;
}

}  // namespace crumb
