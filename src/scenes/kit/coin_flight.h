// Coins that are won fly to the counter that holds them, and it counts them up as they land.
//
//     kit::flyCoins(map.ui, tile.position(), counter, 500);
#pragma once

#include "platform/draw/label.h"

namespace crumb::kit {

/// The coins, paid already, are held back from every coin counter until each picture lands on `counter`, whose
/// label then shows them. `layer` must outlive the flight, and be shown throughout: the screen's own layer. They
/// set off after `delay` seconds.
void flyCoins(Node& layer, Vec3 from, Label& counter, int coins, float delay = 0);

}  // namespace crumb::kit
