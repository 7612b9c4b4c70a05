/*
 * Puts a wall on an edge, redraws it after a hit and takes it off when it is worn out. Each change
 * of kind goes through setKind, which wakes the cells on both sides and reports a changed board.
 * The skin is not altered in place but released and spawned anew, picked by the durability left.
 */
#include "board_engine/sub_board_panel.h"

#include "board_engine/game_manager.h"

namespace crumb {
namespace {

constexpr float kHexagonEdgeLength = 0.6F;

struct EdgePlace {
    Vec2 offset;  // from the first master, in cells
    float angle;
    bool behindPieces;
};

// By SubPanelType.
constexpr std::array<EdgePlace, 4> kEdgePlaces{{
    {{0.5F, 0}, 0, false},
    {{0, 0.5F}, 90, false},
    {{0.45F, 0.25F}, 30, true},
    {{0.45F, -0.25F}, -30, true},
}};

}  // namespace

// The old kind hears of its end while the edge still carries it. Durability has to be set before
// initPanels, which picks the skin by it.
void SubBoardPanel::setType(SubPanelDefinition& newDefinition, int strength) {
    if (spndHidden_) spndHidden_->onPanelDestroy(*this);
    setKind(&newDefinition);
    durability = strength;
    initPanels();
}

void SubBoardPanel::initPanels() {
    destroyPanels();
    createSubPanel();
    spndHidden_->onPanelCreate(*this);
}

// False on an open edge or when the kind turns the hit down; the skin then stays.
bool SubBoardPanel::gotHit() {
    if (!spndHidden_ || !spndHidden_->gotHit(*this)) return false;
    destroyPanels();
    if (durability <= 0) {
        setKind(nullptr);
    } else {
        createSubPanel();
    }
    return true;
}

void SubBoardPanel::activateMasters() {
    for (Board* master : masters) {
        if (master) master->isActive = true;
    }
}

void SubBoardPanel::setKind(SubPanelDefinition* kind) {
    spndHidden_ = kind;
    activateMasters();
    gm().notifyBoardHasChanged();
}

void SubBoardPanel::destroyPanels() {
    ZeltUtils::release(ZeltUtils::panelPoolName, subPanel);
}

void SubBoardPanel::createSubPanel() {
    const Board* master = masters[0] ? masters[0] : masters[1];
    // The wall grids have slots at their far ends that border no cell.
    if (!master || spndHidden_->hasNoSkin) return;
    const Template* skin = spndHidden_->skinFor(durability);
    if (!skin) return;

    Node& object = ZeltUtils::spawn(ZeltUtils::panelPoolName, *skin, gm().node());
    subPanel = object;
    ZeltUtils::autoScaleRatio(object, gm().isHexagon() ? kHexagonEdgeLength : 1);

    const EdgePlace& place = kEdgePlaces[static_cast<size_t>(spt)];
    const float size = gm().size;
    // With size 2, a vertical edge lies 1 right of a left cell at x 6, or 1 left of a right cell
    // at x 8: x 7 either way.
    const Vec2 offset = place.offset * (masters[0] ? size : -size);
    object.localPosition = master->localPos + Vec3{offset, place.behindPieces ? size + 2 : -size - 6};
    object.angle = place.angle;
}

}  // namespace crumb
