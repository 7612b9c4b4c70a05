// A sunken window in which rows of one height scroll, however many there come to be.
#pragma once

#include "platform/widgets/grid.h"

namespace crumb {

/// Rows are added to the node of the grid that is returned.
Grid& addScrollList(Node& parent, Vec2 at, Vec2 size, float rowHeight);

}  // namespace crumb
