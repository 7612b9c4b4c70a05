// The colour jelly, cleared by a blast or by a match of its own colour beside it. Its durability is its colour slot
// + 1.
#pragma once

#include "kinds/panels/cell_panel.h"

namespace crumb {

class ColorJellyPanel final : public ObstaclePanel {
public:
    ColorJellyPanel() : ObstaclePanel(PanelKind::ColorJelly) {}

    void onPanelCreate(BoardPanel& bp) override { enlist(wc().ColorJellyList, &bp); }

    /// Counts here and not in `onPanelDestroy`, which a jelly that lies on other layers is never sent.
    bool gotHit(BoardPanel& bp) override {
        playAudioVisuals(bp);
        bp.durability() = 0;
        std::erase(wc().ColorJellyList, &bp);
        --wc().needColorJelly;
        if (wc().isColorJellyGame) collectGoalItem(GoalKind::ColorJelly, bp.master().position);
        return true;
    }

    bool splashDamage(BoardPanel& /*bp*/) override { return false; }
    /// The source's piece has just been destroyed, but still knows its colour.
    bool splashDamage(BoardPanel& bp, Board& source) override {
        return source.piece()->slotNum + 1 != bp.durability() || gotHit(bp);
    }

    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().colorJellyPanelHitFx, animType::ROCKHIT); }
};

}  // namespace crumb
