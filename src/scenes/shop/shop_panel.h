// The shop's panel, of which the map and the pet room each have a copy.
#pragma once

#include "map_scene/shop/shop_manager.h"

namespace crumb {

/// Built hidden, over every other popup of `ui`.
LevelScneShopManager& addShopPanel(Node& ui, AudioPlayer& audio);

/// Its overlay of coin packs, built hidden.
Node& addCoinPacks(LevelScneShopManager& shop);

}  // namespace crumb
