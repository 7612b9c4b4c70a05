/*
 * Keeps pop pieces of both kinds in the one list held by `PopPieceOff`, and a frame after a move
 * resets them by the parity of the move count.
 */
#include "kinds/pieces/pop_pieces.h"

namespace crumb {
namespace {

PieceList& popPieces() {
    return static_cast<PopPieceOff&>(gm().pieceKind(PieceKind::PopOff)).pieces;
}

}  // namespace

void PopPiece::onPieceCreated(GamePiece& gp) {
    enlist(popPieces(), gp.ref());
}

void PopPiece::onPieceGone(GamePiece& gp) {
    std::erase(popPieces(), gp.ref());
}

Routine PopPieceOff::afterMove() {
    co_await nextFrame();
    const bool on = gm().moves % 2 != 0;
    const PieceList turning = pieces;
    for (const PieceRef& piece : turning) {
        // Opening takes every listed piece; shutting passes over those whose cell is falling.
        if (on || !piece->master().isFalling) {
            piece->resetMe(gm().pieceKind(on ? PieceKind::PopOn : PieceKind::PopOff), piece->slotNum);
        }
        if (on && piece->is(PieceKind::PopOn)) lookForLines(piece->master());
    }
}

}  // namespace crumb
