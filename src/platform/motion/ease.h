// The curves that tweens and clips follow.
#pragma once

namespace crumb {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutExpo,
    OutCirc,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    InOutElastic,
    Spring,
};

/// 0 at `t` = 0 and 1 at `t` = 1; some curves overshoot between.
float eased(Ease ease, float t);

}  // namespace crumb
