// What the player sees of the stand-in advertising networks: a banner, a card to close and a video to watch or skip.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

void addAdStandIn(Node& overlay);

}  // namespace crumb
