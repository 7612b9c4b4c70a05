// A cell's stack of layers. The top layer answers every question and takes every hit.
#pragma once

#include <vector>

#include "board_engine/panel_definition.h"
#include "platform/scene/node.h"

namespace crumb {

struct PanelInfo {
    PanelDefinition* pnd = nullptr;
    int durability = 0;  ///< Hit points for most kinds; it also picks the skin.
    Ref<Node> backPanel{};
    Ref<Node> frontPanel{};
};

class BoardPanel {
public:
    BoardPanel(PanelDefinition& newDefinition, int strength, Board& myMaster);
    BoardPanel(const BoardPanel&) = delete;
    BoardPanel& operator=(const BoardPanel&) = delete;

    Board& master() const { return master_; }

    // The top layer.
    PanelDefinition& pnd() const { return *pi.back().pnd; }
    bool is(PanelKind kind) const { return pnd().kind == kind; }
    int& durability() { return pi.back().durability; }
    int durability() const { return pi.back().durability; }
    Node* backPanel() const { return pi.back().backPanel.get(); }
    Node* frontPanel() const { return pi.back().frontPanel.get(); }

    /// The lowest layer of that kind, or null.
    const PanelInfo* findLayer(PanelKind kind) const;

    /// Also lets a covered `PortalAA` move its piece.
    bool allowsGravity();
    bool isMatchable() { return pnd().isMatchable(*this); }
    bool isSwitchable() { return pnd().isSwitchable(*this); }
    bool isDestructible() { return pnd().isDestructible(*this); }
    bool isStealable() { return pnd().isStealable(*this); }
    bool isFillable() { return pnd().isFillable(*this); }
    bool isSolid() { return pnd().isSolid(*this); }
    /// A layer of the cell lies face down, which hides the piece and the other layers.
    bool isFaceDown() const;

    // True when the hit was taken.
    bool gotHit();
    bool splashDamage();
    bool splashDamage(Board& source);
    /// After the durability was lowered: drops a spent top layer, or shows its new skin.
    void ForceDestryPanels();

    /// Replaces the top layer.
    void setType(PanelDefinition& newDefinition, int strength, int newSkinTag);
    /// Pushes a layer, or with `addToExisting` strengthens the one of that kind. A skin tag of 0 keeps the old one.
    void addType(PanelDefinition* newDefinition, int strength, bool addToExisting = true, bool reOrder = true,
                 int newSkinTag = 0);
    void setStrength(int strength);

    /// Replaces the objects of every layer and the board tile, so references to the old ones go stale.
    void createPanels();
    void onPanelCreate() { pnd().onPanelCreate(*this); }
    /// Points the trackers on the layers' objects at this cell.
    void attachPanelScript();

    std::vector<PanelInfo> pi;  ///< Bottom first; never empty.
    Ref<Node> defaultPanel;     ///< The board tile.
    int skinTag = 0;            ///< The look of snow, the side a slate starts on, or a portal's pair.

private:
    bool settleHit(bool taken);
    void touch();
    void dropTopLayer();
    void reorderMultiPanelsList();
    void createLayerObject(PanelInfo& layer);
    void createDefaultPanel();
    Node& placeObject(const Template& skin, float depth) const;

    Board& master_;
};

}  // namespace crumb
