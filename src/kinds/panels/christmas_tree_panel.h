// The tree, an obstacle whose last hit counts for the tree goal.
#pragma once

#include "kinds/panels/cell_panel.h"

namespace crumb {

class ChristmasTreePanel final : public ObstaclePanel {
public:
    ChristmasTreePanel() : ObstaclePanel(PanelKind::ChristmasTree) {}

    bool gotHit(BoardPanel& bp) override {
        ObstaclePanel::gotHit(bp);
        if (bp.durability() == 0) {
            countDownToZero(wc().christmasTreeRequiredNeed);
            ++screen().typeCurrentCount;
            if (wc().isChristmasTreeGame) gm().PieceFlyup(GoalKind::ChristmasTree, bp.master().position, -1, 0);
        }
        return true;
    }

    using ObstaclePanel::splashDamage;
    /// Under a slate only a blast reaches it.
    bool splashDamage(BoardPanel& bp) override { return !bp.isFaceDown() && gotHit(bp); }
    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().chritmasTreeHitFx, animType::ROCKHIT); }
};

}  // namespace crumb
