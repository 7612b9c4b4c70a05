/*
 * Walks the board twice and reports the first fault with a cell address, or nothing. The first
 * pass goes cell by cell: a filled cell has its piece checked, an unfilled one its gap. The second
 * starts from the visible piece objects, which finds leftovers that no cell holds.
 */
#include "board_engine/board_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/lines.h"
#include "board_engine/supply.h"
#include "board_engine/trackers.h"

namespace crumb {
namespace {

constexpr float kTolerance = 0.01F;

const char* findPieceFault(Board& cell) {
    const GamePiece& piece = *cell.piece();
    const Node* object = piece.thisPiece.get();
    if (&piece.master() != &cell) return "the piece belongs to another cell";
    if (!object) return "the piece has no object";
    // Equal flags are the fault: an object shown on a face-down cell, or hidden on one that is
    // face up.
    if (object->activeSelf() == cell.panel.isFaceDown()) return "the piece is wrongly hidden or shown";
    if (object->get<PieceTracker>()->arrayRef != cell.arrayRef) return "the piece's tracker points elsewhere";
    const bool stillMoving = piece.slide || piece.extraEffectID;
    // Only x and y are compared, so a difference in depth is no fault.
    if (!stillMoving && glm::distance(Vec2{object->localPosition}, Vec2{cell.localPos}) > kTolerance) {
        return "the piece's object is not on its cell";
    }
    return standsInLine(cell) ? "a line stands" : nullptr;
}

const char* findGapFault(Board& cell) {
    if (!cell.replacementNeeded()) return nullptr;
    const bool appears = cell.gm.newPieceMode == NewPieceMethod::Appear;
    // Appear mode needs no supply, so there any replaceable gap counts.
    return appears || findSupply(cell) ? "a gap could be filled" : nullptr;
}

}  // namespace

std::optional<std::string> findBoardFault(GameManager& gm) {
    for (Board* cell : gm.board) {
        if (const char* fault = cell->isFilled() ? findPieceFault(*cell) : findGapFault(*cell)) {
            return fmt::format("{} at {},{}", fault, cell->arrayRef.x, cell->arrayRef.y);
        }
    }
    for (const Node* object : gm.pieceManager->children()) {
        const auto* tracker = object->activeSelf() ? object->get<PieceTracker>() : nullptr;
        if (!tracker) continue;
        const Board& cell = gm.iBoard(tracker->arrayRef);
        // Comparing objects also finds doubles: of two whose trackers name 2,3, only the one that
        // the cell's piece holds passes.
        if (!cell.isFilled() || cell.piece()->thisPiece.get() != object) {
            return fmt::format("a piece's object without a cell at {},{}", cell.arrayRef.x, cell.arrayRef.y);
        }
    }
    return std::nullopt;
}

}  // namespace crumb
