// Takes the lines of three off the starting board, so that the first match is the player's.
#include "board_engine/game_manager.h"
#include "level_rules/board_layout.h"
#include "platform/core/log.h"

namespace crumb {
namespace {

constexpr int kMostProbes = 10'000;

/// The neighbour in that direction, when it carries on the colour of `cell`.
Board* continuation(Board& cell, BoardDirection direction) {
    Board* next = cell.boardEnumToReference(direction);
    const bool continues =
        next && next->canBeMatched(*cell.getSubPanelFrom(direction)) && next->piece()->slotNum == cell.piece()->slotNum;
    return continues ? next : nullptr;
}

/// A line needs finding only from its lowest, or its leftmost, cell.
std::span<const BoardDirection> lineDirections(const GameManager& gm) {
    using enum BoardDirection;
    static constexpr std::array kSquare{Top, Right};
    static constexpr std::array kHexagon{Top, TopLeft, TopRight};
    return gm.isHexagon() ? std::span<const BoardDirection>{kHexagon} : kSquare;
}

}  // namespace

void BoardLayout::postPrestartMatch() {
    if (!gm->eliminatePreStartMatch || gm->NumOfActiveType < 2) return;
    size_t next = 0;
    for (int probes = 0; next < gm->board.size(); ++probes) {
        if (probes == kMostProbes) {
            logError("failed to eliminate pre-start match...");
            return;
        }
        // A new colour can complete a line that was looked at already.
        next = findPrematches(*gm->board[next]) ? 0 : next + 1;
    }
}

bool BoardLayout::isManual(const Board& cell) const {
    return isManual_[info().cellIndex(cell.arrayRef.x, cell.arrayRef.y)];
}

bool BoardLayout::findPrematches(Board& start) {
    if (!start.isFilled() || !start.canBeMatched()) return false;
    for (const BoardDirection direction : lineDirections(*gm)) {
        Board* second = continuation(start, direction);
        Board* third = second ? continuation(*second, direction) : nullptr;
        if (!third) continue;
        for (Board* cell : {third, second, &start}) {
            if (isManual(*cell)) continue;
            cell->piece()->slotNum = gm->ranType();
            break;
        }
        return true;
    }
    return false;
}

}  // namespace crumb
