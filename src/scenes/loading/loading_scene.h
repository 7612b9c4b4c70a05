// The first thing to see: the title art, and a bar that fills while the start menu loads.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

void buildLoadingScene(Node& scene);

}  // namespace crumb
