// The part of a node that can be touched.
#pragma once

#include <optional>

#include "platform/scene/camera.h"
#include "platform/scene/node.h"

namespace crumb {

/// A box in the node's units. The frontmost collider under the pointer takes the touch from all behind it, and the
/// components beside it get the pointer calls.
class Collider : public Component {
public:
    explicit Collider(Vec2 boxSize = Vec2{1}, Vec2 boxCentre = Vec2{0}) : size(boxSize), centre(boxCentre) {}

    Vec2 size;
    Vec2 centre;

    /// Whether the point lies in the box when the node stands at `place`.
    bool covers(const Transform& place, Vec2 point) const;
    /// Where its middle is drawn.
    Vec2 screenCentre() const;
};

/// Swallows every touch that is not meant for something in front of it.
class Shield final : public Collider {
public:
    Shield() : Collider(Vec2{1e6F}) {}
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// The nearest live collider of a layer along a ray; a collider is a flat box at its node's depth.
std::optional<RayHit> rayCast(const Ray& ray, float maxDistance = 1e9F, Layer layer = Layer::Main);

}  // namespace crumb
