#include "board_engine/trackers.h"

#include <algorithm>
#include <cstdlib>

#include "board_engine/game_manager.h"
#include "board_engine/zelt_relay.h"
#include "platform/core/process_state.h"
#include "player_data/commondata.h"

namespace crumb {
namespace {

/// The press in progress, which all pieces share.
struct Drag {
    bool isBeingDragged = false;
    Cell dragOrigin;
    /// A swapped piece slides under the finger, so the release would pass for a tap. A drag that passed only over
    /// pieces too far away asked for nothing, and letting go over the pressed piece is a tap on it.
    bool askedForSwap = false;
};

Drag& drag() {
    return processWide<Drag>();
}

}  // namespace

void PieceTracker::onPointerDown() {
    if (!gm().takesInput()) return;
    drag() = {.isBeingDragged = true, .dragOrigin = arrayRef};
    showMarker();
}

void PieceTracker::onPointerEnter() {
    if (!gm().takesInput() || !drag().isBeingDragged || drag().dragOrigin == arrayRef) return;
    drag().isBeingDragged = false;
    const auto& neighbours = gm().iBoard(arrayRef).allNeighbourBoards;
    if (std::ranges::find(neighbours, gm().findBoard(drag().dragOrigin)) != neighbours.end()) {
        drag().askedForSwap = true;
        gm().draggedFromHere(drag().dragOrigin, arrayRef);
    }
}

void PieceTracker::onPointerUp() {
    drag().isBeingDragged = false;
}

void PieceTracker::onPointerTap() {
    if (!gm().takesInput() || drag().askedForSwap) return;
    const Cell firstTap{Commondata::PieceX, Commondata::PieceY};
    if (std::abs(firstTap.x - arrayRef.x) + std::abs(firstTap.y - arrayRef.y) == 1) {
        gm().draggedFromHere(arrayRef, firstTap);
        return;
    }
    ZeltRelay::onPieceClick(arrayRef);
    Commondata::PieceX = arrayRef.x;
    Commondata::PieceY = arrayRef.y;
    showMarker();
}

void PieceTracker::showMarker() const {
    Node* marker = gm().DianjiTishikuang.get();
    if (!marker) return;
    marker->setPosition({Vec2{gm().iBoard(arrayRef).position}, marker->position().z});
    marker->setActive(true);
}

void PanelTracker::onEnable() {
    ZeltUtils::fitToCell(node());
}

void PanelTracker::onPointerTap() {
    ZeltRelay::onPanelClick(arrayRef);
}

}  // namespace crumb
