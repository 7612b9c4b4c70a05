// The cells that give a board its shape. No hit changes them.
#pragma once

#include "kinds/after_move_places.h"
#include "kinds/panels/cell_panel.h"

namespace crumb {

class BasicPanel final : public OpenPanel {
public:
    BasicPanel() : OpenPanel(PanelKind::Basic) { hasNoSkin = true; }
};

class BlockPanel final : public FixedPanel {
public:
    BlockPanel() : FixedPanel(PanelKind::Block) {}
};

/// The filler: a place that is not part of the board. Its durability picks the piece of border that it shows.
class EmptyPanel final : public FixedPanel {
public:
    EmptyPanel() : FixedPanel(PanelKind::Empty) { answers.isSolid = isInFront = hasDefaultPanel = false; }

    /// Pieces pass through only on their way to a cell that is waiting for one.
    bool allowsGravity(BoardPanel& bp) override { return gm().countBlockedUnfilled(bp.master().arrayRef, true) > 0; }
};

/// A hole that nothing falls through.
class EmptyNoFallingPanel final : public FixedPanel {
public:
    EmptyNoFallingPanel() : FixedPanel(PanelKind::EmptyNoFalling) {
        hasDefaultPanel = false;
        hasNoSkin = true;
    }
};

// The belts mark their rows, and the rules carry them; the belt to the right starts that after every move, for both.
class ConveyorRightPanel final : public OpenPanel, public AfterMoveStep {
public:
    ConveyorRightPanel() : OpenPanel(PanelKind::ConveyorRight) {}

    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kConveyorsCarry; }
    bool isAwaited() const override { return true; }
    bool actsOnThisBoard() const override { return gm().hasConveyRow; }
    Routine afterMove() override {
        // The player sees the move's board before it rides on.
        co_await seconds(kPauseSeconds);
        co_await wc().ConveyorPanelMove();
    }

private:
    static constexpr float kPauseSeconds = 0.5F;
};

class ConveyorLeftPanel final : public OpenPanel {
public:
    ConveyorLeftPanel() : OpenPanel(PanelKind::ConveyorLeft) {}
};

}  // namespace crumb
