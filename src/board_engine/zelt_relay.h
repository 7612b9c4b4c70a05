// Announces what happens on the board to the kinds: cell by cell, the piece before its layer, and then the walls.
#pragma once

#include "board_engine/board_types.h"

namespace crumb {

struct ZeltRelay {
    static void onGameStart();
    static void onPlayerMove();
    /// Ends the combo first.
    static void onBoardStabilize();
    /// Cheers a long combo, and starts counting afresh.
    static void onComboEnd();
    static void onPieceClick(Cell cell);
    static void onPanelClick(Cell cell);
};

}  // namespace crumb
