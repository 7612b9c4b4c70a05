// The edge between two cells, which may carry a wall.
#pragma once

#include <array>

#include "board_engine/panel_definition.h"
#include "platform/scene/node.h"

namespace crumb {

class SubBoardPanel {
public:
    /// Null on an open edge.
    SubPanelDefinition* spnd() const { return spndHidden_; }
    void setType(SubPanelDefinition& newDefinition, int strength);
    bool gotHit();

    bool allowsGravity() { return !spndHidden_ || spndHidden_->allowsGravity(*this); }
    bool isMatchable() { return !spndHidden_ || spndHidden_->isMatchable(*this); }
    bool isSwitchable() { return !spndHidden_ || spndHidden_->isSwitchable(*this); }
    bool isSolid() { return spndHidden_ && spndHidden_->isSolid(*this); }

    /// Has the match scan look at the cells on both sides.
    void activateMasters();

    int durability = 0;
    /// The cell below or left of the edge, then the other one. Null beyond the board.
    std::array<Board*, 2> masters{};
    SubPanelType spt = SubPanelType::Vertical;
    Ref<Node> subPanel;  ///< Its skin is drawn upright and turned to lie along the edge.

private:
    void setKind(SubPanelDefinition* kind);
    void initPanels();
    void destroyPanels();
    void createSubPanel();

    SubPanelDefinition* spndHidden_ = nullptr;
};

}  // namespace crumb
