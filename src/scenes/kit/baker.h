// The baker from the waist up, as the menus and the map's guides show her.
#pragma once

#include "platform/scene/node.h"

namespace crumb::kit {

/// A node "baker" with the children "arm", "body" and "head" for clips to move.
Node& baker(Node& parent, Vec2 at);

}  // namespace crumb::kit
