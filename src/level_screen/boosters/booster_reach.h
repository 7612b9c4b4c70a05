// The cells that a booster reaches, in the order in which it works through them.
#pragma once

#include <vector>

#include "board_engine/game_manager.h"

namespace crumb {

/// Three by three, cut off at the board's edges; column by column.
inline std::vector<Board*> cellsAround(Cell centre) {
    std::vector<Board*> cells;
    for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
        for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
            if (Board* cell = gm().findBoard({x, y})) cells.push_back(cell);
        }
    }
    return cells;
}

/// From the left.
inline std::vector<Board*> cellsOfRow(int row) {
    std::vector<Board*> cells(gm().boardWidth);
    for (int x = 0; Board * &cell : cells) cell = &gm().iBoard({x++, row});
    return cells;
}

/// From the top.
inline std::vector<Board*> cellsOfColumn(int column) {
    std::vector<Board*> cells(gm().boardHeight);
    for (int y = gm().boardHeight; Board * &cell : cells) cell = &gm().iBoard({column, --y});
    return cells;
}

}  // namespace crumb
