// The promotion window, and the button by which a scene offers it.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

/// With its controller, which starts at once.
void addPromoWindow(Node& overlay);

void addPromoButton(Node& parent, Vec2 at);

}  // namespace crumb
