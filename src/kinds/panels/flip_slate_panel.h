// The flip slate: a plain cell while it lies face up, a wall while it lies face down. It turns itself over.
#pragma once

#include "kinds/after_move_places.h"
#include "kinds/panels/cell_panel.h"

namespace crumb {

class FlipSlatePanel final : public PanelDefinition, public AfterMoveStep {
public:
    FlipSlatePanel() : PanelDefinition(PanelKind::FlipSlate) {}

    void onPanelCreate(BoardPanel& bp) override;
    void onSkinCreated(BoardPanel& bp, Node& object) override;
    bool gotHit(BoardPanel& /*bp*/) override { return false; }

    bool allowsGravity(BoardPanel& bp) override { return isFaceUp(bp); }
    bool isMatchable(BoardPanel& bp) override { return isFaceUp(bp); }
    bool isSwitchable(BoardPanel& bp) override { return isFaceUp(bp); }
    bool isDestructible(BoardPanel& bp) override { return isFaceUp(bp); }
    bool isStealable(BoardPanel& bp) override { return isFaceUp(bp); }
    bool isFillable(BoardPanel& bp) override { return isFaceUp(bp); }
    bool isSolid(BoardPanel& bp) override { return !isFaceUp(bp); }
    bool hidesWhatLiesOn(const BoardPanel& bp) const override;

    void forEachLayerList(const std::function<void(std::vector<BoardPanel*>&)>& visit) override { visit(slates); }

    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kSlatesTurn; }
    bool isAwaited() const override { return true; }
    /// Every third move a slate turns over; the moves between show on it.
    Routine afterMove() override;

    /// Plays the clip for the slate's status and side.
    void showState(size_t slate);

    // One entry a slate in each.
    std::vector<BoardPanel*> slates;
    std::vector<Ref<Animator>> animators;
    std::vector<int> statuses;  ///< Moves since it last turned.
    std::vector<bool> faceUp;

private:
    void onStart() override;
    bool isFaceUp(const BoardPanel& bp) const;
    Routine turnOver(size_t slate, bool up);
};

/// Ties a slate's object to its entry in the kind's lists. Objects are pooled, so one shows different slates in turn.
class FlipSlateState final : public Component {
public:
    /// Makes this object's animator the slate's own, and shows the slate's status and side on it.
    void bind(int slate);
};

}  // namespace crumb
