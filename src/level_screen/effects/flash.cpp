/*
 * Draws a sprite from the time since its node was shown, and asks for a redraw while it is
 * visible, when restyled, and once more after it ends.
 */
#include "level_screen/effects/flash.h"

#include <algorithm>
#include <utility>

#include "platform/core/game_time.h"
#include "platform/draw/painter.h"

namespace crumb {

void Flash::onEnable() {
    shownAt_ = gameTime().now;
    restyled_ = true;
}

bool Flash::shows() const {
    const float life = (static_cast<float>(gameTime().now - shownAt_) - look_.delay) / look_.seconds;
    return sprite_ && life >= 0 && life < 1;
}

bool Flash::lookChanged() {
    const bool now = shows();
    // Both flags are taken before the return, as a short-circuit there would leave one standing.
    const bool restyled = std::exchange(restyled_, false);
    // The frame after its life is over, it is gone from the picture too.
    const bool showed = std::exchange(showed_, now);
    return restyled || showed || now;
}

void Flash::onDraw(Painter& painter) const {
    const float life = (static_cast<float>(gameTime().now - shownAt_) - look_.delay) / look_.seconds;
    if (!sprite_ || life < 0 || life >= 1) return;

    const Vec2 size = glm::mix(look_.fromSize, look_.toSize, eased(look_.growth, std::min(life / look_.grownAt, 1.F)));
    // With `fadeFrom` 0.4, a life of 0.7 gives 0.3 / 0.6, so half opacity.
    float opacity = life <= look_.fadeFrom ? 1 : (1 - life) / (1 - look_.fadeFrom);
    // A share of 0 skips this, and with it a division by zero.
    if (life < look_.opaqueAt) opacity *= life / look_.opaqueAt;
    painter.sprite(*sprite_, glm::mix(look_.from, look_.to, life), size, look_.color.withAlpha(look_.color.a * opacity),
                   look_.angle);
}

}  // namespace crumb
