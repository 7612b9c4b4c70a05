// Chocolate, which spreads after every move that did not hit any, and the octopus that squirts it.
#pragma once

#include "kinds/after_move_places.h"
#include "kinds/panels/cell_panel.h"

namespace crumb {

/// It keeps the chocolate and the octopuses of the board, and spreads them.
class ChocolatePanel final : public ObstaclePanel, public AfterMoveStep {
public:
    ChocolatePanel() : ObstaclePanel(PanelKind::Chocolate) {}

    void onPanelCreate(BoardPanel& bp) override {
        // With octopuses, each lists what it has spread and nothing else spreads.
        if (!wc().isOctopusPanelGame) enlist(chocolates, &bp);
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
        std::erase(chocolates, &bp);
        for (std::vector<BoardPanel*>& spread : spreadBy) std::erase(spread, &bp);
        wc().isDestroyChoc = true;
        return true;
    }

    void playAudioVisuals(BoardPanel& bp) override { showHit(bp, sounds().chocolatePanelHitFx, animType::WEIHUAPOSUI); }

    void forEachLayerList(const std::function<void(std::vector<BoardPanel*>&)>& visit) override {
        visit(chocolates);
        visit(octopuses);
        std::ranges::for_each(spreadBy, visit);
    }

    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kChocolateSpreads; }
    /// After a move that hit none, chocolate, or an octopus, covers one more free cell.
    Routine afterMove() override;

    /// The chocolate that may spread, in a level without octopuses.
    std::vector<BoardPanel*> chocolates;
    std::vector<BoardPanel*> octopuses;
    std::vector<std::vector<BoardPanel*>> spreadBy;  ///< By octopus: what it has spread.

private:
    /// A free neighbour of one of the chocolates, which leave the list when they turn out to be hemmed in.
    static Board* freeCellBeside(std::vector<BoardPanel*>& candidates);
    bool spreadFrom(size_t octopus);
};

class OctopusPanel final : public FixedPanel {
public:
    OctopusPanel() : FixedPanel(PanelKind::Octopus) {}

    void onPanelCreate(BoardPanel& bp) override {
        wc().isOctopusPanelGame = true;
        auto& chocolate = static_cast<ChocolatePanel&>(gm().panelKind(PanelKind::Chocolate));
        if (enlist(chocolate.octopuses, &bp)) chocolate.spreadBy.emplace_back();
    }
};

}  // namespace crumb
