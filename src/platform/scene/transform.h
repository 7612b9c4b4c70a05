// Where a node stands: moved, scaled, and turned about the axis that faces the viewer.
#pragma once

#include <cmath>

#include "platform/core/math.h"

namespace crumb {

inline Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

struct Transform {
    Vec3 position{0};
    Vec3 scale{1};
    float angle = 0;  ///< Degrees, anticlockwise.

    /// From this space to the one it stands in.
    Vec3 apply(Vec3 point) const {
        const Vec3 scaled = point * scale;
        return position + Vec3{rotated(Vec2{scaled}, angle), scaled.z};
    }

    /// The reverse of `apply`; an axis scaled to nothing gives 0.
    Vec3 unapply(Vec3 point) const {
        const Vec3 offset = point - position;
        const Vec2 flat = rotated(Vec2{offset}, -angle);
        const auto shrink = [](float length, float by) { return by == 0 ? 0 : length / by; };
        return {shrink(flat.x, scale.x), shrink(flat.y, scale.y), shrink(offset.z, scale.z)};
    }

    Transform operator*(const Transform& child) const {
        const bool mirrored = scale.x * scale.y < 0;
        return {apply(child.position), scale * child.scale, angle + (mirrored ? -child.angle : child.angle)};
    }
};

}  // namespace crumb
