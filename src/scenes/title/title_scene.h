// The title page, which leads to the curved map.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

void buildTitleScene(Node& scene);

}  // namespace crumb
