/*
 * Turns each shown child's index into a column and row, then into a position about the node.
 */
#include "platform/widgets/grid.h"

#include <algorithm>

namespace crumb {

void Grid::reposition() {
    std::vector<Node*> shown = node().children();
    std::erase_if(shown, [](const Node* child) { return !child->activeSelf(); });
    const int count = static_cast<int>(shown.size());
    // With no shown children this may be 0, but then the loop that divides by it never runs.
    const int perRow = columns > 0 ? columns : count;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int lastRow = (count - 1) / perRow;
        Vec2 cell{i % perRow, row};
        // Five children in rows of three leave two in the second row, whose x cells become -0.5
        // and 0.5.
        if (centred) cell -= Vec2{std::min(perRow, count - row * perRow) - 1, lastRow} / 2.F;
        shown[i]->at(cell.x * cellSize.x, -cell.y * cellSize.y);
    }
}

}  // namespace crumb
