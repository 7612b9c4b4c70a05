// The clock by which lives come back.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/system/wall_clock.h"

namespace crumb {

/// Unix seconds, to the nearest whole one.
inline std::int64_t GetTimeStamp() {
    return std::llround(WallClock::now());
}

}  // namespace crumb
