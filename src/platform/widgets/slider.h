// A bar that shows a share. The player cannot drag it.
#pragma once

#include "platform/draw/image.h"

namespace crumb {

class Slider final : public Component {
public:
    explicit Slider(Ref<Image> filledBar = {}) : bar(filledBar) {}

    Ref<Image> bar;
    Ref<Node> thumb;  ///< Optional, a sibling of the bar: rides on the end of the filled part.
    int steps = 0;    ///< Above 1, the bar shows only that many values, the two ends included.

    float value() const { return value_; }
    /// Kept within 0 and 1.
    void setValue(float share);

private:
    float value_ = 1;
};

}  // namespace crumb
