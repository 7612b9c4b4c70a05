// Chocolate, which spreads after every move that did not hit any, and the octopus that squirts it.
#pragma once

#include "kinds/after_move_places.h"
#include "kinds/panels/cell_panel.h"

namespace crumb {

class ChocolatePanel final : public ObstaclePanel, public AfterMoveStep {
public:
    ChocolatePanel() : ObstaclePanel(PanelKind::Chocolate) {}

    /// After a move that hit none, chocolate, or an octopus, covers one more free cell.
    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kChocolateSpreads; }
    Routine afterMove() override { return wc().SpawChocolate(); }

    void onPanelCreate(BoardPanel& bp) override {
        // With octopuses, each lists what it has spread and nothing else spreads.
        if (!wc().isOctopusPanelGame) enlist(wc().chocolatePanelList, &bp);
        gm().unsettle();
    }

    bool gotHit(BoardPanel& bp) override {
        ObstaclePanel::gotHit(bp);
        if (bp.durability() == 0) {
            countDownToZero(wc().chocolateNeed);
            ++screen().typeCurrentCount;
            if (wc().isCollectChocolate) gm().PieceFlyup(GoalKind::Chocolate, bp.master().position, -1, 0);
        }
        // Even chocolate that is only cracked spreads no more.
        std::erase(wc().chocolatePanelList, &bp);
        for (PanelList& spread : wc().octopusChocoList) std::erase(spread, &bp);
        wc().isDestroyChoc = true;
        return true;
    }

    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().chocolatePanelHitFx, animType::WEIHUAPOSUI); }
};

class OctopusPanel final : public FixedPanel {
public:
    OctopusPanel() : FixedPanel(PanelKind::Octopus) {}

    void onPanelCreate(BoardPanel& bp) override {
        wc().isOctopusPanelGame = true;
        if (enlist(wc().octopusList, &bp)) wc().octopusChocoList.emplace_back();
    }
};

}  // namespace crumb
