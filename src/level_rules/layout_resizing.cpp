// The editor's operations on whole rows and columns. All four are one `reshape`.
#include <algorithm>
#include <numeric>

#include "board_engine/game_manager.h"
#include "level_rules/board_layout.h"
#include "level_rules/winning_conditions.h"

namespace crumb {
namespace {

/// For each new column or row, the old one that it comes from.
using Origins = std::vector<int>;
// Real origins count from 0, so this can never be mistaken for an old column or row.
constexpr int kNew = -1;
// Filler: new cells get this kind, and an outermost row or column made of nothing else needs no
// further ring.
constexpr int kRingKind = static_cast<int>(PanelKind::Empty);

Origins unchanged(int count) {
    Origins origins(count);
    std::iota(origins.begin(), origins.end(), 0);
    return origins;
}

/// The last one stays, since a board without cells cannot be saved.
Origins without(int count, int dropped) {
    // Dropping 1 of 4 leaves 0, 2, 3. A number that is not in the list removes nothing.
    Origins origins = unchanged(count);
    if (count > 1) std::erase(origins, dropped);
    return origins;
}

// With 3 old ones and both sides wanted, the result is -1, 0, 1, 2, -1.
Origins padded(int count, bool before, bool after) {
    Origins origins = unchanged(count);
    if (before) origins.insert(origins.begin(), kNew);
    if (after) origins.push_back(kNew);
    return origins;
}

/// The origins of the lines between those columns or rows: a line goes with the cell after it, else the one before.
Origins linesBetween(const Origins& cells) {
    // There is one line more than there are cells. Cells -1, 0, 1, 2, -1 give lines -1, 0, 1, 2,
    // 3, -1, so all four old lines survive. Cells 0, 2, 3 give 0, 2, 3, 4: the line before the
    // dropped cell goes with it.
    Origins lines = cells;
    lines.push_back(kNew);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i] == kNew && cells[i - 1] != kNew) lines[i] = cells[i - 1] + 1;
    }
    return lines;
}

/// Rebuilds one of the layout's lists for the new board.
struct Move {
    LevelInfo from;
    LevelInfo to;
    // Cell lists run from the top and edge lists from the bottom. Passing the index function in
    // lets one loop serve both, with the old and the new board each using its own width and
    // height.
    int (LevelInfo::*index)(int, int) const;
    int size;
    Origins columns;
    Origins rows;

    template <class Entry>
    void apply(std::vector<Entry>& list, const Entry& fresh = {}) const {
        // Whatever the loop does not reach keeps the fresh value: new columns and rows, and for
        // walls the spare entries at the end of a row or column of edges.
        std::vector<Entry> moved(size, fresh);
        for (int x = 0; x < std::ssize(columns); ++x) {
            for (int y = 0; y < std::ssize(rows); ++y) {
                if (columns[x] == kNew || rows[y] == kNew) continue;
                moved[(to.*index)(x, y)] = list[(from.*index)(columns[x], rows[y])];
            }
        }
        list = std::move(moved);
    }
};

void moveGoalCells(std::vector<GoalCell>& cells, const Origins& columns, const Origins& rows) {
    std::vector<GoalCell> moved;
    for (const GoalCell cell : cells) {
        // Looks the origins up backwards: the place where the old number stands is the new number.
        // With columns -1, 0, 1, a goal at x 0 moves to x 1. A goal in a dropped row or column
        // disappears.
        const auto x = std::ranges::find(columns, cell.x);
        const auto y = std::ranges::find(rows, cell.y);
        if (x == columns.end() || y == rows.end()) continue;
        moved.push_back({static_cast<int>(x - columns.begin()), static_cast<int>(y - rows.begin())});
    }
    cells = std::move(moved);
}

void moveCells(BoardLayout& layout, const Move& cells) {
    cells.apply(layout.panelArray, kRingKind);
    for (auto* list : {&layout.pStrength, &layout.pieceArray, &layout.colorArray, &layout.snowPanelSkinArray}) {
        cells.apply(*list);
    }
    cells.apply(layout.multiPanelArray);
    cells.apply(layout.colorWeight);
    cells.apply(layout.EmptyPieceArray);

    std::vector<int> conveyors;
    // The conveyor list starts with the top row but the origins start with the bottom one, hence
    // the walk from the back. A new row stands still.
    for (auto row = cells.rows.rbegin(); row != cells.rows.rend(); ++row) {
        conveyors.push_back(*row == kNew ? 0 : layout.conveyRowArray[cells.from.rowIndex(*row)]);
    }
    layout.conveyRowArray = std::move(conveyors);
}

void moveWalls(BoardLayout& layout, const Move& cells) {
    const auto move = [&](const Origins& columns, const Origins& rows, auto& kinds, auto& strengths) {
        const Move edges{cells.from, cells.to, &LevelInfo::edgeIndex, cells.to.edgeCount(), columns, rows};
        edges.apply(kinds);
        edges.apply(strengths);
    };
    // A bottom edge lies on a line between rows but within one column, a left edge the other way
    // round. The alternative list is moved along lines in both directions.
    const Origins columnLines = linesBetween(cells.columns);
    const Origins rowLines = linesBetween(cells.rows);
    move(cells.columns, rowLines, layout.subPanelTBArray, layout.spTBStrength);
    move(columnLines, cells.rows, layout.subPanelLRArray, layout.spLRStrength);
    move(columnLines, rowLines, layout.subPanelLRAltArray, layout.spLRAltStrength);
}

// The step picks the direction through the list: 1 walks along a row, the board's width walks down
// a column.
bool anyBoardCell(const BoardLayout& layout, int first, int step, int count) {
    for (int i = 0; i < count; ++i) {
        if (layout.panelArray[first + i * step] != kRingKind) return true;
    }
    return false;
}

}  // namespace

void BoardLayout::reshape(const Origins& columns, const Origins& rows) {
    // The old size has to be copied before the next two lines change it, because every move reads
    // the old lists by the old width and height.
    const LevelInfo from = info();
    gm->boardWidth = static_cast<int>(columns.size());
    gm->boardHeight = static_cast<int>(rows.size());
    const Move cells{from, info(), &LevelInfo::cellIndex, info().cellCount(), columns, rows};
    moveCells(*this, cells);
    moveWalls(*this, cells);
    moveGoalCells(wc->treasureGoal, columns, rows);
    moveGoalCells(wc->upMonsterGoal, columns, rows);
}

void BoardLayout::ShanHang() {
    // The row to remove is numbered from 1 at the top, while origins count from 0 at the bottom:
    // of 9 rows, number 1 is origin 8 and number 9 is origin 0.
    reshape(unchanged(gm->boardWidth), without(gm->boardHeight, gm->boardHeight - shan_hang));
}

void BoardLayout::ShanLie() {
    reshape(without(gm->boardWidth, shan_lie - 1), unchanged(gm->boardHeight));
}

void BoardLayout::BuHang() {
    const int width = gm->boardWidth;
    const bool above = anyBoardCell(*this, 0, 1, width);
    const bool below = anyBoardCell(*this, info().cellIndex(0, 0), 1, width);
    // Rows count upwards, so the new row below comes before the others and the one above after
    // them. When both outer rows are filler already, the size stays the same.
    reshape(unchanged(width), padded(gm->boardHeight, below, above));
}

void BoardLayout::BuQuanLie() {
    const int width = gm->boardWidth;
    // On a board 5 wide, the left column is entries 0, 5, 10 and the right one 4, 9, 14.
    const bool left = anyBoardCell(*this, 0, width, gm->boardHeight);
    const bool right = anyBoardCell(*this, width - 1, width, gm->boardHeight);
    reshape(padded(width, left, right), unchanged(gm->boardHeight));
}

}  // namespace crumb
