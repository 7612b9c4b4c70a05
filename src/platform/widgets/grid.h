// Lays a node's children out in rows.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

class Grid final : public Component {
public:
    explicit Grid(Vec2 cell, int columnCount = 0, bool isCentred = true)
        : cellSize(cell), columns(columnCount), centred(isCentred) {}

    Vec2 cellSize;
    int columns;   ///< 0 is one row.
    bool centred;  ///< Each row, and the rows together, about the node; otherwise the first child stands on it.

    /// Places the shown children, left to right and downwards. Runs by itself when the grid starts.
    void reposition();

protected:
    void onStart() override { reposition(); }
};

}  // namespace crumb
