// The two pages that list the maker's other games.
#pragma once

#include "services/promotion/more_app.h"
#include "services/promotion/more_apps_handler.h"

namespace crumb {

/// The server's list. Its button goes on `buttonParent`.
MoreAppsHandler& addMoreAppsPage(Node& ui, Node& buttonParent, Vec2 buttonPlace);

/// The list of the pictures in assets/more_apps, parked below the screen.
MoreApp& addShippedAppsPage(Node& ui);

}  // namespace crumb
