// The game's face, shared by the loading screen, the start menu and the title page.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

/// The view of the trail with the logo in its sky. Buttons go on the path, between y = -60 and -340.
void addTitleArt(Node& page);

}  // namespace crumb
