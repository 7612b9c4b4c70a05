/*
 * Undoes the drawn bend at evenly spaced points of a ray and casts a straight ray between each two
 * neighbours, stopping at the first hit.
 */
#include "platform/input/bent_ray.h"

namespace crumb {
namespace {

constexpr int kSteps = 10;
constexpr float kStepLength = 50;
constexpr float kShortestStep = 1e-5F;

}  // namespace

Vec3 WorldBend::GetInverseCurvedPosition(Vec3 position, float cameraDepth) const {
    // Squaring drops the sign, so depths of 500 and -500 both take off a quarter of the offset
    // when `distance` is 1000.
    const float share = (position.z - cameraDepth) / distance;
    return position - share * share * offset;
}

std::optional<RayHit> BentRayCast(const Ray& ray, const WorldBend& bend, Layer layer) {
    const Camera* camera = Camera::of(layer);
    const float cameraDepth = camera ? camera->node().position().z : 0;
    const auto after = [&](int steps) {
        const Vec3 unbent = ray.origin + ray.direction * (kStepLength * static_cast<float>(steps));
        return bend.GetInverseCurvedPosition(unbent, cameraDepth);
    };
    for (int step = 0; step < kSteps; ++step) {
        const Vec3 from = after(step);
        const Vec3 way = after(step + 1) - from;
        const float length = glm::length(way);
        // A step of no length has no direction, and the division below would fail.
        if (length <= kShortestStep) continue;
        if (auto hit = rayCast({from, way / length}, length, layer)) return hit;
    }
    return std::nullopt;
}

}  // namespace crumb
