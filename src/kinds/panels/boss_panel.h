// The boss. All its cells share one store of blood, and their durability is its stage: 3, 2, then 1.
#pragma once

#include "kinds/panels/cell_panel.h"

namespace crumb {

class BossPanel final : public ObstaclePanel {
public:
    BossPanel();

    void onGameStart(Board& /*board*/) override { current_blood = wc().totalbloodcount; }
    void onPanelCreate(BoardPanel& bp) override { enlist(wc().bossPanelList, &bp); }
    bool gotHit(BoardPanel& bp) override;
    void playAudioVisuals(BoardPanel& bp) override;

    int current_blood = 0;
    Template BossEffect;  ///< Shown on the boss at every hit; it ends by itself.

private:
    void enterStage(int stage) const;
    void die(const BoardPanel& struck) const;
};

}  // namespace crumb
