// Flowers, which grow up a column from their pot by one cell a move.
#pragma once

#include "kinds/after_move_places.h"
#include "kinds/panels/cell_panel.h"

namespace crumb {

/// The pots keep the flowers of both kinds, and grow them.
class FlowerpotPanel final : public FixedPanel, public AfterMoveStep {
public:
    FlowerpotPanel() : FixedPanel(PanelKind::Flowerpot) {}

    void onPanelCreate(BoardPanel& bp) override { enlist(pots, &bp); }

    void forEachLayerList(const std::function<void(std::vector<BoardPanel*>&)>& visit) override {
        visit(pots);
        visit(flowers);
    }

    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kFlowersGrow; }
    /// The first flowers sprout above their pots; then each column grows by one, unless it was cut since.
    Routine afterMove() override;

    /// Its row in column `x`, and at least 1, the row of the pots.
    int highestFlower(int x) const;

    std::vector<BoardPanel*> pots;
    std::vector<BoardPanel*> flowers;
    std::vector<BoardPanel*> cut;  ///< Cut since the last growth; their columns rest once.

private:
    void sprout();
    void growColumn(int x);
};

class FlowerPanel final : public ObstaclePanel {
public:
    FlowerPanel() : ObstaclePanel(PanelKind::Flower) {}

    void onPanelCreate(BoardPanel& bp) override { enlist(pots().flowers, &bp); }

    /// A hit anywhere on the column cuts its two highest flowers, and makes it rest for a move.
    bool gotHit(BoardPanel& bp) override {
        const int x = bp.master().arrayRef.x;
        const int top = pots().highestFlower(x);
        if (top <= 1) return false;
        BoardPanel& highest = gm().iBoard({x, top}).panel;
        if (cut(highest, bp)) pots().cut.push_back(&highest);
        cut(gm().iBoard({x, top - 1}).panel, bp);
        playAudioVisuals(bp);
        return true;
    }

    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().rockPanelHitFx, animType::ROCKHIT); }

private:
    static FlowerpotPanel& pots() { return static_cast<FlowerpotPanel&>(gm().panelKind(PanelKind::Flowerpot)); }

    static bool cut(BoardPanel& cell, const BoardPanel& struck) {
        if (!cell.is(PanelKind::Flower)) return false;
        std::erase(pots().flowers, &cell);
        removeLayer(cell, struck);
        return true;
    }
};

}  // namespace crumb
