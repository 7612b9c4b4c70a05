// Flowers, which grow up a column from their pot by one cell a move.
#pragma once

#include "kinds/after_move_places.h"
#include "kinds/panels/cell_panel.h"

namespace crumb {

class FlowerpotPanel final : public FixedPanel, public AfterMoveStep {
public:
    FlowerpotPanel() : FixedPanel(PanelKind::Flowerpot) {}

    /// Each pot's column grows by a flower, unless it was cut since.
    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kFlowersGrow; }
    Routine afterMove() override { return wc().FlowerGroupUp(); }

    void onPanelCreate(BoardPanel& bp) override { enlist(wc().flowerpotList, &bp); }
};

class FlowerPanel final : public ObstaclePanel {
public:
    FlowerPanel() : ObstaclePanel(PanelKind::Flower) {}

    void onPanelCreate(BoardPanel& bp) override { enlist(wc().flowerList, &bp); }

    /// A hit anywhere on the column cuts its two highest flowers, and makes it rest for a move.
    bool gotHit(BoardPanel& bp) override {
        const int x = bp.master().arrayRef.x;
        const int top = wc().highestFlower(x);
        if (top <= 1) return false;
        BoardPanel& highest = gm().iBoard({x, top}).panel;
        if (cut(highest, bp)) wc().destroyFlower.push_back(&highest);
        cut(gm().iBoard({x, top - 1}).panel, bp);
        playAudioVisuals(bp);
        return true;
    }

    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().rockPanelHitFx, animType::ROCKHIT); }

private:
    static bool cut(BoardPanel& cell, const BoardPanel& struck) {
        if (!cell.is(PanelKind::Flower)) return false;
        std::erase(wc().flowerList, &cell);
        removeLayer(cell, struck);
        return true;
    }
};

}  // namespace crumb
