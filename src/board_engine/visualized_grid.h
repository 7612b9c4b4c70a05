// Construction lines over the board, for the people who design levels. The game itself never adds it.
#pragma once

#include "platform/scene/component.h"

namespace crumb {

/// Goes on a node at the level object's place, and draws what `showCorners`, `showGrid` and `showPaddedTile` ask for.
class VisualizedGrid final : public Component {
private:
    void onDraw(Painter& painter) const override;
};

}  // namespace crumb
