/*
 * Maps a share of the way to an eased share, with the ends pinned to 0 and 1 before a curve is
 * chosen; all but the linear and spring curves come from GLM.
 */
#include "platform/motion/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <cmath>
#include <glm/gtx/easing.hpp>

namespace crumb {
namespace {

/// Arrives early and settles in a few small swings.
float spring(float t) {
    // The cosine is 1 at the start and 0 at `t` = 1, so the curve meets both pinned ends without a
    // jump. At `t` = 2/9 it is about 1.26, past the target.
    return 1 - std::cos(t * 4.5F * glm::pi<float>()) * std::exp(-6 * t);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::OutExpo: return glm::exponentialEaseOut(t);
        case Ease::OutCirc: return glm::circularEaseOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::InOutElastic: return glm::elasticEaseInOut(t);
        case Ease::Spring: return spring(t);
    }
    // Reached only by a value that is none of the enumerators.
    return t;
}

}  // namespace crumb
