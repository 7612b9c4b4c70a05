/*
 * Stores a share and draws it on the bar, and on the thumb if there is one.
 */
#include "platform/widgets/slider.h"

#include <algorithm>

namespace crumb {

void Slider::setValue(float share) {
    value_ = std::isnan(share) ? 0 : std::clamp(share, 0.F, 1.F);
    if (!bar) return;
    const auto notches = static_cast<float>(steps - 1);
    // With 5 steps, a share of 0.6 gives round(2.4) / 4: the bar shows 0.5 while value() still
    // returns 0.6.
    bar->fill = steps > 1 ? std::round(value_ * notches) / notches : value_;
    if (thumb) thumb->localPosition.x = bar->node().localPosition.x + (bar->fill - 0.5F) * bar->shownSize().x;
}

}  // namespace crumb
