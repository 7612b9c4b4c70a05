// The cells that stay bright while a tutorial step dims the board.
#pragma once

#include "player_data/guide_type_data.h"

namespace crumb {

/// Gives the running step's cells, as they are now, that sorting order, and every other cell the board's own.
/// Without a step the whole board is put back.
void resetBoardSortLayer(const GuideStep* step, int order);

}  // namespace crumb
