/*
 * Copies a level into the three components that play it, and gathers it from them again.
 * `captureLevel` reaches the other two through the pointers in `bl`, so these must be set first,
 * as `applyLevel` does.
 */
#include "level_rules/level_setup.h"

#include "board_engine/game_manager.h"
#include "level_rules/board_layout.h"
#include "level_rules/winning_conditions.h"

namespace crumb {

void applyLevel(const LevelFile& level, GameManager& gm, WinningConditions& wc, BoardLayout& bl) {
    gm.rules = &wc;
    wc.gm = bl.gm = &gm;
    wc.bl = &bl;
    bl.wc = &wc;

    gm.boardWidth = level.info.boardWidth;
    gm.boardHeight = level.info.boardHeight;
    gm.NumOfActiveType = level.info.NumOfActiveType;
    gm.isRandomtype = level.info.isRandomtype;
    gm.typeWeight = level.info.typeWeight;
    gm.pieceKind(PieceKind::Normal).weights = level.normalPiece;

    // Assigns from right to left: `levelValues` keeps a copy of the targets, then the base part of
    // `wc` gets them. The cast leaves its other fields alone.
    static_cast<LevelTarget&>(wc) = wc.levelValues = level.target;
    static_cast<LevelLayout&>(bl) = level.layout;
    bl.subPanelLRAltArray.assign(level.info.edgeCount(), 0);
    bl.spLRAltStrength.assign(level.info.edgeCount(), 0);
}

LevelFile captureLevel(const BoardLayout& bl) {
    return {.info = bl.info(),
            .normalPiece = bl.gm->pieceKind(PieceKind::Normal).weights,
            .layout = static_cast<const LevelLayout&>(bl),
            .target = static_cast<const LevelTarget&>(*bl.wc)};
}

}  // namespace crumb
