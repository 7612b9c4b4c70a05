/*
 * Pairs entrances with exits, and carries pieces between them as a side effect of asking an
 * entrance allowsGravity. boardA_ and boardB_ hold the pairs at equal indices, rebuilt when either
 * end is created and, with conveyor rows, before a lookup. An entrance first finds its exit, then
 * marks itself as asked, then checks canCarry before it calls carry; the later steps rely on the
 * earlier ones.
 */
#include "kinds/panels/portals.h"

#include <algorithm>

namespace crumb {
namespace {

void syncEntrances(PanelKind entranceKind) {
    static_cast<PortalEntrance&>(gm().panelKind(entranceKind)).syncPortals();
}

}  // namespace

void PortalEntrance::syncPortals() {
    boardA_.clear();
    boardB_.clear();
    for (Board* entrance : gm().board) {
        const PanelInfo* mouth = entrance->panel.findLayer(kind);
        if (mouth == nullptr) continue;
        const auto exit = std::ranges::find_if(gm().board, [&](const Board* cell) {
            const PanelInfo* layer = cell->panel.findLayer(exitKind_);
            return layer != nullptr && pairNumber(cell->panel, *layer) == pairNumber(entrance->panel, *mouth);
        });
        // An entrance created before its exit is left out here, until the exit's own creation
        // syncs again.
        if (exit == gm().board.end()) continue;
        boardA_.push_back(entrance);
        boardB_.push_back(*exit);
    }
}

// The next cell beyond the exit in the direction of gravity: with DOWN, an exit at {3, 5} opens on
// {3, 4}.
Board* PortalEntrance::getExitPath(const Board& exit) {
    const auto [x, y] = exit.arrayRef;
    switch (gm().currentGravity) {
        case Gravity::UP: return gm().findBoard({x, y + 1});
        case Gravity::DOWN: return gm().findBoard({x, y - 1});
        case Gravity::LEFT: return gm().findBoard({x - 1, y});
        case Gravity::RIGHT: return gm().findBoard({x + 1, y});
    }
    return nullptr;
}

Board* PortalEntrance::exitOf(Board& entrance) {
    if (isListed<const Board*>(asked_, &entrance)) return nullptr;
    if (gm().hasConveyRow) syncPortals();  // Either end may have been carried off.
    const auto pair = indexIn(boardA_, &entrance);
    return pair && getExitPath(*boardB_[*pair]) != nullptr ? boardB_[*pair] : nullptr;
}

bool PortalEntrance::canCarry(const Board& entrance, const Board& exit) {
    if (!entrance.isFilled() || entrance.isFalling || exit.isFilled()) return false;
    // In a ring the pieces would chase one gap for ever, so each takes an entrance only once a move.
    if (std::exchange(carriedInMove_, gm().moves) != gm().moves) carried_.clear();
    return !isListed(carried_, {&entrance, entrance.piece()});
}

void PortalEntrance::carry(Board& entrance, Board& exit) {
    // Noted first, since the entrance no longer holds the piece after takePieceFrom.
    carried_.emplace_back(&entrance, entrance.piece());
    exit.takePieceFrom(entrance);
    exit.placePiece();
    exit.isFalling = false;
    gm().unsettle();
    // exitOf has already ruled out an exit without a cell beyond it, so the path is not null here.
    gm().dropPieces(getExitPath(exit)->arrayRef);
}

PortalA::PortalA() : PortalEntrance(PanelKind::PortalA, PanelKind::PortalB) {
    answers.isDestructible = answers.isSolid = true;
    hasStartingPiece = hasDefaultPanel = false;
}

bool PortalA::allowsGravity(BoardPanel& bp) {
    Board& entrance = bp.master();
    Board* exit = exitOf(entrance);
    if (exit == nullptr || !exit->panel.is(PanelKind::PortalB)) return false;
    // Comes after exitOf, which returns null for a marked entrance, and lasts until the return,
    // since countUnfilled can lead round a ring to this one again.
    const Visit visit{*this, entrance};
    if (canCarry(entrance, *exit)) carry(entrance, *exit);
    // A piece still resting in the exit makes this false, even if there is room further on.
    return gm().countUnfilled(exit->arrayRef, true) > 0 && !exit->isFilled();
}

PortalB::PortalB() : CellPanel(PanelKind::PortalB) {
    answers.isDestructible = answers.isStealable = isInFront = true;
    hasStartingPiece = hasDefaultPanel = false;
}

void PortalB::onPanelCreate(BoardPanel& /*bp*/) {
    syncEntrances(PanelKind::PortalA);
}

PortalAA::PortalAA() : PortalEntrance(PanelKind::PortalAA, PanelKind::PortalBB) {
    answers.isMatchable = answers.isSwitchable = answers.isFillable = true;
    answers.isDestructible = answers.isStealable = true;
}

bool PortalAA::allowsGravity(BoardPanel& bp) {
    Board& entrance = bp.master();
    Board* exit = exitOf(entrance);
    if (exit == nullptr) return true;
    const Visit visit{*this, entrance};
    // Under another layer, that layer's answer comes first: if it holds the piece, the portal
    // carries nothing.
    if (!bp.is(kind) && !bp.pnd().allowsGravity(bp)) return false;
    // Asking the exit can set other portals going, so the cells are looked at afterwards.
    if (entrance.isFilled() && exit->replacementNeeded() && canCarry(entrance, *exit)) carry(entrance, *exit);
    return true;
}

void PortalBB::onPanelCreate(BoardPanel& /*bp*/) {
    syncEntrances(PanelKind::PortalAA);
}

}  // namespace crumb
