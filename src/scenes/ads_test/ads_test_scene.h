// The scene "AdsTest": a bench for trying out the promotion, with its messages on the screen.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

void buildAdsTestScene(Node& scene);

}  // namespace crumb
