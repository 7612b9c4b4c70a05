// The frame's clocks.
#pragma once

#include "platform/core/process_state.h"

namespace crumb {

struct GameTime {
    double now = 0;      ///< Game seconds: they stand still while `scale` is 0.
    double realNow = 0;  ///< Seconds of frames played, whatever the scale.
    float delta = 0;     ///< Game seconds since the frame before.
    float realDelta = 0;
    float scale = 1;
    long frameCount = 0;
    int targetFrameRate = 45;
};

inline GameTime& gameTime() {
    return processWide<GameTime>();
}

/// The displays that poll refresh on these frames.
inline bool isSixthFrame() {
    return gameTime().frameCount % 6 == 0;
}

}  // namespace crumb
