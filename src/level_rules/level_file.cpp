/*
 * Fits a layout's lists to a board's size, and builds a blank level by filling in the board's
 * numbers and then letting that sizing create the zeroed lists.
 */
#include "level_rules/level_file.h"

namespace crumb {

void LevelLayout::resizeTo(const LevelInfo& board) {
    const auto resize = [](int size, auto&... lists) { (lists.resize(size), ...); };
    resize(board.cellCount(), pStrength, panelArray, pieceArray, colorArray, multiPanelArray, colorWeight,
           EmptyPieceArray, snowPanelSkinArray);
    resize(board.edgeCount(), subPanelTBArray, spTBStrength, subPanelLRArray, spLRStrength);
    resize(board.boardHeight, conveyRowArray);
}

LevelFile LevelFile::blank(int width, int height, int colours) {
    constexpr int kEvenWeight = 10;
    LevelFile level;
    level.info.boardWidth = width;
    level.info.boardHeight = height;
    level.info.NumOfActiveType = colours;
    level.normalPiece.assign(colours, kEvenWeight);
    // Has to follow the width and height above; at 0 by 0 every list would stay empty.
    level.layout.resizeTo(level.info);
    return level;
}

}  // namespace crumb
