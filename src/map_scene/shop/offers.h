// What the shop sells, and for how many coins.
#pragma once

#include "map_scene/rewards/prize.h"

namespace crumb {

// One purchase as `LevelScneShopManager::buy` takes it. `price` is both the balance that the
// player must have and the sum taken off it, so it has to be positive, and `goods` is paid out
// straight after.
struct Offer {
    const char* handlerName;
    int price;
    Bundle goods;
};

// The first package costs 10000, where its parts as small booster packs come to 1800 + 2400 + 3600
// + 2400 = 10200. The array's size must follow its rows: a size too large adds an offer with a
// null name and a price of 0.
inline constexpr std::array<Offer, 3> kPackageOffers{{
    {"Button_Package_ZuHe1", 10000, {prize::oneCell(3), prize::area(3), prize::row(3), prize::refresh(3)}},
    {"Button_Package_ZuHe2", 15000, {prize::oneCell(5), prize::row(5), prize::column(3), prize::refresh(5)}},
    {"Button_Package_ZuHe3", 25000, {prize::oneCell(10), prize::row(9), prize::column(9), prize::refresh(9)}},
}};

/// In pairs: the small and the large pack of each booster.
inline constexpr std::array<Offer, 10> kBoosterOffers{{
    {"Button_Booster_PropertyOne1", 1800, prize::oneCell(3)},
    {"Button_Booster_PropertyOne2", 5250, prize::oneCell(10)},
    {"Button_Booster_PropertyNine1", 2400, prize::area(3)},
    {"Button_Booster_PropertyNine2", 7000, prize::area(10)},
    {"Button_Booster_PropertyH1", 3600, prize::row(3)},
    {"Button_Booster_PropertyH2", 10500, prize::row(10)},
    {"Button_Booster_PropertyV1", 6000, prize::column(3)},
    {"Button_Booster_PropertyV2", 17500, prize::column(10)},
    {"Button_Booster_PropertyReFreash1", 2400, prize::refresh(3)},
    {"Button_Booster_PropertyReFreash2", 7000, prize::refresh(10)},
}};

}  // namespace crumb
