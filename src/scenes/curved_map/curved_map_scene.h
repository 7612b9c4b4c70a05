// The scene "LevelScene": the levels along a road that rolls away over the horizon, under the map's bars and popups.
#pragma once

#include "platform/scene/pool.h"

namespace crumb {

void buildCurvedMapScene(Node& scene);

/// The ground, the road and what stands beside it, between two places along the road.
void addScenery(Node& chunk, float from, float to);
/// The level buttons and coin buttons between two places.
void addRoadButtons(Node& chunk, float from, float to);

}  // namespace crumb
