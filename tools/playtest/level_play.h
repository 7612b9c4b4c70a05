// Opening a level and playing its board by touch.
#pragma once

#include <string>

#include "board_engine/board_types.h"
#include "playtest/driver.h"

namespace crumb {

class GameUIManager;

/// A level that is not one of the shipped ones plays under this number.
inline constexpr int kGuestLevelNumber = 100;

/// `level` is a number or a file. Throws with the reason when the game refuses it.
void openLevel(Driver& game, const std::string& level, bool hexagon);
/// Opens the level scene for that number, with whatever `levelOverride()` holds.
void openLevelScene(Driver& game, int number);

bool isLevelOpen();
/// These throw outside a level.
GameUIManager& levelScreen();
/// In screen points. Also throws for a cell that is not on the board.
Vec2 placeOfCell(Cell cell);

/// The board is at rest and takes a swap.
bool isBoardReady();
/// The continue offer (or the video that it points to), the win panel or the lose panel shows.
bool hasLevelEnded();
/// Runs until one of those two is true.
void settle(Driver& game);
/// False until the level is over.
bool isLevelWon();

/// Drags the piece onto the other cell. It returns one frame after the board got the request.
void dragPiece(Driver& game, Cell from, Cell to);

}  // namespace crumb
