// Finding what is touched in a world that is drawn bent away from its camera.
#pragma once

#include "platform/input/collider.h"

namespace crumb {

/// The drawing moves each point by (depth / distance)² · offset, its depth taken from the camera.
struct WorldBend {
    Vec3 offset{0};
    float distance = 1000;

    /// Where a point really is that is drawn at `position`.
    Vec3 GetInverseCurvedPosition(Vec3 position, float cameraDepth) const;
};

/// Follows a ray of the layer's camera round the bend, in ten straight steps of 50 units.
std::optional<RayHit> BentRayCast(const Ray& ray, const WorldBend& bend, Layer layer = Layer::Main);

}  // namespace crumb
