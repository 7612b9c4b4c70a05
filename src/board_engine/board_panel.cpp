/*
 * Keeps a cell's layers and the scene objects that show them in step. A hit goes to the top
 * layer's definition; if it is taken, `settleHit` calls `ForceDestryPanels`, which redraws the
 * layer, drops it or turns it into Basic. Changes of type or strength end in `createPanels`, which
 * releases the old objects to the pool and builds new ones from `pi`. The stack must never be
 * empty, so a last layer is replaced instead of popped.
 */
#include "board_engine/board_panel.h"

#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/trackers.h"
#include "board_engine/visual_manager.h"
#include "platform/core/log.h"
#include "platform/input/collider.h"

namespace crumb {
namespace {

// Depths beyond one cell size from the pieces.
constexpr float kLayerDepth = 5;
constexpr float kConveyorDepth = 6;
// With a cell size of 4, a back layer lies at 9, a conveyor at 10 and the tile behind both at 14;
// a front layer goes to -9.
constexpr float kTileDepth = 10;

PanelKind kindOf(const PanelInfo& layer) {
    return layer.pnd->kind;
}

void destroyPanels(const PanelInfo& layer) {
    ZeltUtils::release(ZeltUtils::panelPoolName, layer.backPanel);
    ZeltUtils::release(ZeltUtils::panelPoolName, layer.frontPanel);
}

const Template* tileFor(const Board& cell) {
    const VisualManager& vm = *ZeltUtils::vm;
    if (cell.gm.isHexagon()) return vm.defaultHexBackPanel ? &vm.defaultHexBackPanel : nullptr;
    // Makes a chequerboard: cell 2,3 has parity 1 and takes the alternate tile, or without one the
    // second entry of the list, if there is one.
    const auto parity = static_cast<size_t>(cell.arrayRef.x + cell.arrayRef.y) % 2;
    if (parity == 1 && vm.defaultAltSquareBackPanel) return &vm.defaultAltSquareBackPanel;
    return parity < vm.defaultSquareBackPanel.size() ? &vm.defaultSquareBackPanel[parity] : nullptr;
}

}  // namespace

BoardPanel::BoardPanel(PanelDefinition& newDefinition, int strength, Board& myMaster)
    : pi{PanelInfo{&newDefinition, strength}}, master_(myMaster) {}

// The result points into `pi`, so adding, dropping or reordering layers makes it stale.
const PanelInfo* BoardPanel::findLayer(PanelKind kind) const {
    const auto found = std::ranges::find(pi, kind, kindOf);
    return found == pi.end() ? nullptr : &*found;
}

bool BoardPanel::isFaceDown() const {
    return std::ranges::any_of(pi, [this](const PanelInfo& layer) { return layer.pnd->hidesWhatLiesOn(*this); });
}

bool BoardPanel::allowsGravity() {
    if (pi.size() > 1) {
        // Called for its effect alone; the answer still comes from the top layer.
        if (const PanelInfo* entrance = findLayer(PanelKind::PortalAA)) entrance->pnd->allowsGravity(*this);
    }
    return pnd().allowsGravity(*this);
}

bool BoardPanel::gotHit() {
    return settleHit(pnd().gotHit(*this));
}

bool BoardPanel::splashDamage() {
    return settleHit(pnd().splashDamage(*this));
}

bool BoardPanel::splashDamage(Board& source) {
    return settleHit(pnd().splashDamage(*this, source));
}

bool BoardPanel::settleHit(bool taken) {
    if (taken) ForceDestryPanels();
    return taken;
}

void BoardPanel::ForceDestryPanels() {
    // Zero counts as spent here, while `createPanels` drops a layer only below zero. A layer set
    // to strength 0 therefore stands until a hit is taken.
    if (durability() > 0 || is(PanelKind::Basic)) {
        createPanels();
    } else if (pi.size() == 1) {
        setType(master_.gm.panelKind(PanelKind::Basic), 0, 0);
    } else {
        dropTopLayer();
        createPanels();
        onPanelCreate();
    }
}

void BoardPanel::setType(PanelDefinition& newDefinition, int strength, int newSkinTag) {
    // Must come before the swap below, while `pnd()` is still the old definition. The tag is set
    // early too, because `setStrength` already builds the new skin from it.
    pnd().onPanelDestroy(*this);
    skinTag = newSkinTag;
    pi.back().pnd = &newDefinition;
    touch();
    setStrength(strength);
    onPanelCreate();
}

void BoardPanel::addType(PanelDefinition* newDefinition, int strength, bool addToExisting, bool reOrder,
                         int newSkinTag) {
    if (!newDefinition) {
        logError("Warning! null panel was given! please check your codes!");
        return;
    }
    const auto existing = addToExisting ? std::ranges::find(pi, newDefinition->kind, kindOf) : pi.end();
    if (existing != pi.end()) {
        // Strength adds up, so 2 and 1 make 3. The skin tag passed in is ignored in this case.
        existing->durability += strength;
    } else {
        pi.push_back({newDefinition, strength});
        if (newSkinTag != 0) skinTag = newSkinTag;
        touch();
    }
    // Checked for the new layer itself, since sorting may put it below the top, where
    // `createPanels` would not ask about it.
    if (!newDefinition->hasStartingPiece && master_.isFilled()) master_.piece()->removePiece();
    if (reOrder) reorderMultiPanelsList();
    createPanels();
    // A layer that was sorted in beneath another gets no create call here.
    if (&pnd() == newDefinition) onPanelCreate();
}

void BoardPanel::setStrength(int strength) {
    durability() = strength;
    createPanels();
}

/// The top layer has changed, and with it what the cell allows.
void BoardPanel::touch() {
    master_.isActive = true;
    master_.gm.notifyBoardHasChanged();
    master_.gm.unsettle();
}

void BoardPanel::dropTopLayer() {
    // Release before popping, as the entry holds the references to its objects.
    destroyPanels(pi.back());
    pi.pop_back();
    touch();
}

void BoardPanel::reorderMultiPanelsList() {
    // Later kinds end on top: Shaded added over Locked moves beneath it. Layers of the same kind
    // keep their order.
    std::ranges::stable_sort(pi, {}, kindOf);
}

void BoardPanel::createPanels() {
    while (durability() < 0 && !is(PanelKind::Basic)) {
        // `setType` comes back into `createPanels` with a Basic layer, which ends this loop, so
        // the nested call does all the rebuilding.
        if (pi.size() == 1) return setType(master_.gm.panelKind(PanelKind::Basic), 0, 0);
        dropTopLayer();
    }
    if (!pnd().hasStartingPiece && master_.isFilled()) master_.piece()->removePiece();

    ZeltUtils::release(ZeltUtils::panelPoolName, defaultPanel);
    if (pnd().hasDefaultPanel) createDefaultPanel();
    for (PanelInfo& layer : pi) {
        destroyPanels(layer);
        createLayerObject(layer);
    }
    attachPanelScript();
}

void BoardPanel::createLayerObject(PanelInfo& layer) {
    const PanelDefinition& kind = *layer.pnd;
    // Compares addresses, so `layer` must be the entry in `pi` itself; a copy would always seem
    // covered.
    const bool covered = &layer != &pi.back();
    if (kind.hasNoSkin || (covered && !kind.showSkinUnderMultiPanels)) return;
    // A snow cell's durability is its monster's number, so its look comes from the tag.
    const Template* skin = kind.skinFor(kind.kind == PanelKind::SnowMonster ? std::max(skinTag, 1) : layer.durability);
    if (!skin) return;

    const bool isConveyor = kind.kind == PanelKind::ConveyorLeft || kind.kind == PanelKind::ConveyorRight;
    const float depth = master_.gm.size + (isConveyor ? kConveyorDepth : kLayerDepth);
    Node& object = placeObject(*skin, kind.isInFront ? -depth : depth);
    (kind.isInFront ? layer.frontPanel : layer.backPanel) = object;
    // One face-down layer hides the others' objects, but the slate has to stay visible.
    if (kind.kind != PanelKind::FlipSlate && isFaceDown()) object.setActive(false);
    layer.pnd->onSkinCreated(*this, object);
}

void BoardPanel::createDefaultPanel() {
    if (const Template* tile = tileFor(master_)) {
        defaultPanel = placeObject(*tile, master_.gm.size + kTileDepth);
    } else {
        logWarning("whoops? have you forgotten to provide a default panel prefab?");
    }
}

Node& BoardPanel::placeObject(const Template& skin, float depth) const {
    Node& object = ZeltUtils::spawn(ZeltUtils::panelPoolName, skin, master_.gm.node());
    object.localPosition = master_.localPos + Vec3{0, 0, depth};
    ZeltUtils::fitToCell(object);
    return object;
}

void BoardPanel::attachPanelScript() {
    // Only the tile can be touched: a collider on a layer in front would take the presses meant for pieces.
    if (defaultPanel) defaultPanel->getOrAdd<Collider>();
    // Reaches the tile and the top layer's objects only. It runs after every rebuild because those
    // objects are new each time.
    for (Node* object : {defaultPanel.get(), frontPanel(), backPanel()}) {
        if (object) object->getOrAdd<PanelTracker>().arrayRef = master_.arrayRef;
    }
}

}  // namespace crumb
