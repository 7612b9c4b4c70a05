/*
 * Tests flat boxes against points and rays: `rayCast` meets the plane of each candidate node and
 * lets `covers` decide whether the point there lies in the box.
 */
#include "platform/input/collider.h"

#include "platform/draw/painter.h"
#include "platform/scene/world.h"

namespace crumb {

bool Collider::covers(const Transform& place, Vec2 point) const {
    // A transform that is flat on an axis cannot be undone.
    if (place.scale.x == 0 || place.scale.y == 0) return false;
    return Rect::around(centre, size).contains(Vec2{place.unapply(Vec3{point, 0})});
}

Vec2 Collider::screenCentre() const {
    return Vec2{Placement::from(node()).screen.apply(Vec3{centre, 0})};
}

std::optional<RayHit> rayCast(const Ray& ray, float maxDistance, Layer layer) {
    if (ray.direction.z == 0) return std::nullopt;
    std::optional<RayHit> nearest;
    world().root().forEach([&](const Node& node) {
        Collider* collider = node.collider();
        if (!collider || !collider->live() || node.shownLayer() != layer) return;
        const Transform place = node.worldTransform();
        // From depth 100 with a z direction of -1, a node at depth 20 is 80 away.
        const float distance = (place.position.z - ray.origin.z) / ray.direction.z;
        // The limit shrinks with each hit; at equal distance the collider visited later wins.
        if (distance < 0 || distance > (nearest ? nearest->distance : maxDistance)) return;
        const Vec3 point = ray.origin + ray.direction * distance;
        if (collider->covers(place, Vec2{point})) nearest = RayHit{collider, point, distance};
    });
    return nearest;
}

}  // namespace crumb
