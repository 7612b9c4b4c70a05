/*
 * Shows the average frame rate, measured in real time and renewed once per interval.
 */
#include "level_screen/effects/fps.h"

#include <fmt/format.h>

#include "platform/core/game_time.h"

namespace crumb {

void Fps::onStart() {
    fps->style.color = textColor;
    f_LastInterval = gameTime().realNow;
    i_Frames = 0;
}

void Fps::onUpdate() {
    ++i_Frames;
    const double now = gameTime().realNow;
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // Divides by the time that really passed: 31 frames in 0.52 s show 59.6.
    const double f_Fps = i_Frames / (now - f_LastInterval);
    fps->text = fmt::format("{:.1f}", f_Fps);
    i_Frames = 0;
    f_LastInterval = now;
}

}  // namespace crumb
