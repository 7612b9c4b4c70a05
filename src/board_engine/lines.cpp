/*
 * Measures runs of one colour outward from a cell, along two axes on a square board and three on a
 * hexagon one. Counting and collecting walk the rays through the same neighbour test, so they
 * agree on where a run ends. The search for a completed axis takes the colour as an argument and
 * does not look at the cell's own piece, so a move can be tried on its landing cell before
 * anything is swapped.
 */
#include "board_engine/lines.h"

#include <algorithm>

#include "board_engine/game_manager.h"

namespace crumb {
namespace {

using enum BoardDirection;

constexpr Axis kVertical{Top, Bottom, &MatchLines::linkedCubesY};
constexpr std::array kSquareAxes{kVertical, Axis{Left, Right, &MatchLines::linkedCubesX}};
constexpr std::array kHexagonAxes{kVertical, Axis{TopLeft, BottomRight, &MatchLines::linkedCubesTLBR},
                                  Axis{TopRight, BottomLeft, &MatchLines::linkedCubesTRBL}};

/// The neighbour, if it carries a run of `colour` on.
Board* nextInRun(const Board& from, BoardDirection direction, int colour) {
    Board* next = from.boardEnumToReference(direction);
    const bool carriesOn = next && next->piece()->slotNum == colour && !next->holds(PieceKind::PopOff) &&
                           next->canBeMatched(*from.getSubPanelFrom(direction));
    return carriesOn ? next : nullptr;
}

int lineLength(const Board& cell, const Axis& axis, int colour, BoardDirection ignored) {
    const auto ray = [&](BoardDirection direction) {
        // The cell that a moving piece leaves still shows its colour. In A B A, moving the right A
        // onto B would otherwise count 1 + 1 + 1 and report a false line.
        return direction == ignored ? 0 : runLength(cell, direction, colour);
    };
    return ray(axis.first) + 1 + ray(axis.second);
}

}  // namespace

std::span<const Axis> axesOf(BoardType type) {
    if (type == BoardType::Hexagon) return kHexagonAxes;
    return kSquareAxes;
}

bool takesLinePiece(Board& cell) {
    return cell.isFilled() && !cell.pd()->isSpecial && !cell.holds(PieceKind::PopOff) && cell.panel.isSwitchable();
}

int runLength(const Board& from, BoardDirection direction, int colour) {
    const Board* next = nextInRun(from, direction, colour);
    return next ? 1 + runLength(*next, direction, colour) : 0;
}

const Axis* findCompletedAxis(const Board& cell, int colour, BoardDirection ignored) {
    for (const Axis& axis : axesOf(cell.gm.boardType)) {
        if (lineLength(cell, axis, colour, ignored) >= 3) return &axis;
    }
    return nullptr;
}

bool standsInLine(Board& cell) {
    // The rays test only the neighbours, so the cell's own ability to match has to be checked
    // here.
    return findCompletedAxis(cell, cell.piece()->slotNum) && cell.canBeMatched() && !cell.holds(PieceKind::PopOff);
}

MatchLines collectLines(const Board& origin) {
    const int colour = origin.piece()->slotNum;
    MatchLines lines;
    for (const Axis& axis : axesOf(origin.gm.boardType)) {
        // The length includes the origin, so a single matching neighbour gives 2 and is left out.
        if (lineLength(origin, axis, colour, Null) < 3) continue;
        for (const BoardDirection ray : {axis.first, axis.second}) {
            // Cells are listed outward along the first ray, then outward along the second.
            // `validateMatch` lengthens its wait in this order: two cells above and one below wait
            // 0.2, 0.4 and 0.6 seconds.
            for (Board* cell = nextInRun(origin, ray, colour); cell; cell = nextInRun(*cell, ray, colour)) {
                (lines.*axis.cells).push_back(cell);
            }
        }
    }
    return lines;
}

int MatchLines::count() const {
    return static_cast<int>(std::ranges::count_if(all(), [](const auto* line) { return !line->empty(); }));
}

int MatchLines::longest() const {
    const size_t beside = std::ranges::max(all(), {}, [](const auto* line) { return line->size(); })->size();
    // The lists leave the origin out, hence the extra one: lists of two and three cells give 4.
    return beside == 0 ? 0 : static_cast<int>(beside) + 1;
}

}  // namespace crumb
