// `playtest campaign`: the whole game from an empty save, through its menus, map and tutorials.
#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace crumb {

/// Plays until `lastLevel` is won and prints one line of JSON. Throws when the way is barred, a level cannot be won
/// or the save does not add up.
void playCampaign(const DriverOptions& options, int lastLevel, std::ostream& out);

}  // namespace crumb
