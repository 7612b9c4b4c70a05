// The shade under a piece, cleared by destroying pieces on it.
#pragma once

#include "kinds/panels/cell_panel.h"

namespace crumb {

class ShadedPanel final : public OpenPanel {
public:
    ShadedPanel() : OpenPanel(PanelKind::Shaded) {}

    void onPanelCreate(BoardPanel& bp) override { enlist(wc().shadeList, &bp); }

    /// Only the hit that takes the shade away counts it: a bomb can be fired on it and fall off before it goes.
    bool gotHit(BoardPanel& bp) override {
        if (bp.durability() == 2) effects().doAnim(animType::YINSEPOSUI, bp.master().arrayRef);
        if (bp.durability() == 1 && wc().isClearShadedGame) {
            countDownToZero(wc().shadesRequiredNeed);
            collectGoalItem(GoalKind::Shade, bp.master().position);
            std::erase(wc().shadeList, &bp);
        }
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the wear that CellPanel switches off.
        return PanelDefinition::gotHit(bp);
    }

    void playAudioVisuals(BoardPanel& /*bp*/) override {
        sounds().shadedPanelHitFx.play();
        gm().unsettle();
    }
};

}  // namespace crumb
