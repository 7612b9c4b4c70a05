/*
 * Marks the corners of the whole board in red, and outlines its cells in green and their padded
 * boxes in blue, each under its own flag on the level. All of it is built from `drawLine` by way
 * of `drawCorners`, around the node's own origin.
 */
#include "board_engine/visualized_grid.h"

#include "board_engine/game_manager.h"
#include "platform/draw/painter.h"

namespace crumb {
namespace {

constexpr Color kCornerColor = rgb(0xff0000);
constexpr Color kGridColor = rgb(0x00c000);
constexpr Color kPaddingColor = rgb(0x0000ff);
constexpr float kLineWidth = 0.1F;

/// Upright or level.
void drawLine(Painter& painter, Vec2 from, Vec2 to, Color color) {
    // The width is added on both axes, so a line from (0, 0) to (1, 0) becomes 1.1 by 0.1 and two
    // arms overlap at their corner. A slanted line would become a filled box.
    painter.rect(Rect::around((from + to) / 2.F, glm::abs(to - from) + kLineWidth), color);
}

/// Two arms of that length from each corner of the box; half the box's size closes it.
void drawCorners(Painter& painter, Vec2 centre, Vec2 box, Vec2 arms, Color color) {
    for (const Vec2 side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec2 corner = centre + side * box / 2.F;
        drawLine(painter, corner, corner - Vec2{side.x * arms.x, 0}, color);
        drawLine(painter, corner, corner - Vec2{0, side.y * arms.y}, color);
    }
}

}  // namespace

void VisualizedGrid::onDraw(Painter& painter) const {
    const GameManager& level = gm();
    if (level.showCorners) {
        const Vec2 extent = Vec2{level.boardWidth, level.boardHeight} * level.size;
        drawCorners(painter, Vec2{0}, extent, Vec2{level.size}, kCornerColor);
    }
    // One number fills both axes, so a hexagon's cell is outlined as a square too.
    const Vec2 box{level.isHexagon() ? level.size * kHexagonColumnPitch : level.size};
    const Vec2 padded = box * level.boxPadding;
    for (const Board* cell : level.board) {
        if (level.showGrid) drawCorners(painter, Vec2{cell->localPos}, box, box / 2.F, kGridColor);
        if (level.showPaddedTile) drawCorners(painter, Vec2{cell->localPos}, padded, padded / 2.F, kPaddingColor);
    }
}

}  // namespace crumb
