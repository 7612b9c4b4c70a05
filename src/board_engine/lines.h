// Finding runs of one colour: the one rule that the match scan, the swap and the move search share.
#pragma once

#include <span>

#include "board_engine/board.h"

namespace crumb {

/// A straight line through a cell, as the two rays that make it up.
struct Axis {
    BoardDirection first;
    BoardDirection second;
    std::vector<Board*> MatchLines::*cells;
};

/// The vertical axis first.
std::span<const Axis> axesOf(BoardType type);

/// The cell can be swapped, and holds the kind of piece that lines are made of.
bool takesLinePiece(Board& cell);

/// The pieces of `colour` that follow `from` in a direction without a break.
int runLength(const Board& from, BoardDirection direction, int colour);

/// The first axis on which a piece of `colour` at `cell` has two more beside it, not counting towards `ignored`.
const Axis* findCompletedAxis(const Board& cell, int colour, BoardDirection ignored = BoardDirection::Null);

/// The cell's piece stands in a line of three or more.
bool standsInLine(Board& cell);

MatchLines collectLines(const Board& origin);

}  // namespace crumb
