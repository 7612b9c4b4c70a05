// The grid of cells and edges, and its geometry.
#include <algorithm>
#include <cstdlib>

#include "board_engine/game_manager.h"

namespace crumb {
namespace {

/// Straightens the zigzag rows, so that each of a hexagon board's three axes keeps one coordinate constant.
Cell hexUnsquiggleArray(Cell cell) {
    // Integer division makes the shift grow by one on every odd column. Cell (3, 2) becomes (3,
    // 0), since 2 - 3 + 1 = 0.
    return {cell.x, cell.y - cell.x + cell.x / 2};
}

// The three coordinates sum to zero, so a step to a neighbour changes two of them by one and
// leaves the third.
glm::ivec3 hexGetCalcVector(Cell cell) {
    const auto [x, y] = hexUnsquiggleArray(cell);
    return {x, y, -x - y};
}

}  // namespace

void GameManager::initializeGame() {
    for (int x = 0; x < boardWidth; ++x) {
        // `board` keeps pointers into `cells_`, so its elements must stay where they are. Cells go
        // in column by column.
        for (int y = 0; y < boardHeight; ++y) board.push_back(&cells_.emplace_back(*this, Cell{x, y}));
    }
    // The index one layer past the last is the total size. Each layer has a spare column and row
    // for the far edges: a 9 by 9 board with one side layer gets 2 * 10 * 10 = 200 walls.
    walls_.resize(wallIndex(sideWallLayers() + 1, 0, 0));
    for (Board* cell : board) {
        cell->initNeighbourReferences();
        cell->syncSubPanelReference();
    }
}

size_t GameManager::wallIndex(int layer, int x, int y) const {
    return (layer * (boardWidth + 1) + x) * (boardHeight + 1) + y;
}

SubBoardPanel& GameManager::subPanelH(int x, int y, int layer) {
    return walls_[wallIndex(layer, x, y)];
}

SubBoardPanel& GameManager::subPanelV(int x, int y) {
    return walls_[wallIndex(sideWallLayers(), x, y)];
}

Vec3 GameManager::localPositionOf(Cell cell) const {
    // The half moves from a cell's corner to its centre: on a board 9 wide, column 4 lands at 4 -
    // 4.5 + 0.5 = 0.
    Vec2 centre = Vec2{cell.x, cell.y} - Vec2{boardWidth, boardHeight} / 2.F + 0.5F;
    if (isHexagon()) centre = {centre.x * kHexagonColumnPitch, centre.y + (cell.x % 2 == 0 ? 0.25F : -0.25F)};
    return {centre * size, 0};
}

Vec3 GameManager::toWorld(Vec3 local) const {
    return node().worldTransform().apply(local);
}

Vec3 GameManager::toLocal(Vec3 world) const {
    return node().worldTransform().unapply(world);
}

void GameManager::refreshPosition() {
    for (Board* cell : board) cell->refreshBoardPosition();
}

int GameManager::boardRadiusDistance(Cell a, Cell b) const {
    // A diagonal step counts as one here, so the rings on a square board are squares.
    if (!isHexagon()) return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    const glm::ivec3 apart = glm::abs(hexGetCalcVector(a) - hexGetCalcVector(b));
    return std::max({apart.x, apart.y, apart.z});
}

std::vector<Board*> GameManager::getBoardsFromDistance(Cell point, int distMin, int distMax) const {
    std::vector<Board*> rings;
    for (int distance = distMin; distance <= distMax; ++distance) {
        // Each distance scans the whole board again, which returns the cells nearest ring first. A
        // `distMin` of 0 includes `point` itself.
        std::ranges::copy_if(board, std::back_inserter(rings),
                             [&](const Board* cell) { return boardRadiusDistance(point, cell->arrayRef) == distance; });
    }
    return rings;
}

}  // namespace crumb
