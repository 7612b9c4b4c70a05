// The roaming monster, which sits on a piece. One hit makes it rest, and a second before it has healed defeats it.
#pragma once

#include "kinds/after_move_places.h"
#include "kinds/panels/cell_panel.h"

namespace crumb {

class RandomMonsterPanel final : public ObstaclePanel, public AfterMoveStep {
public:
    RandomMonsterPanel() : ObstaclePanel(PanelKind::RandomMonster) {
        coverAPiece();
        defaultStrength = kMonsterUnhurt;
    }

    /// A rested monster steps onto a free neighbour.
    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kMonstersRoam; }
    Routine afterMove() override { return wc().RaomdMonsterMove(); }

    void onPanelCreate(BoardPanel& bp) override {
        if (enlist(wc().randomMosnsterList, &bp)) wc().randomMonsterMove.push_back(0);
    }

    void onPanelDestroy(BoardPanel& bp) override {
        const auto index = indexIn(wc().randomMosnsterList, &bp);
        if (!index) return;
        wc().randomMosnsterList.erase(wc().randomMosnsterList.begin() + *index);
        wc().randomMonsterMove.erase(wc().randomMonsterMove.begin() + *index);
    }

    bool gotHit(BoardPanel& bp) override {
        if (const auto index = indexIn(wc().randomMosnsterList, &bp)) wc().randomMonsterMove[*index] = kRestMoves;
        if (bp.durability() == kMonsterUnhurt) return ObstaclePanel::gotHit(bp);
        defeat(bp);
        return true;
    }

    void playAudioVisuals(BoardPanel& /*bp*/) override { sounds().randomMonster_move.play(); }

private:
    static constexpr int kRestMoves = 2;

    void defeat(BoardPanel& bp) {
        --wc().randomMonsterNeed;
        bp.durability() = 0;
        onPanelDestroy(bp);
        const Board& cell = bp.master();
        if (!wc().isRandomMonsterGame) {
            effects().doAnim(animType::RANDOMMONSTERDEAD, cell.arrayRef);
        } else if (cell.piece()->thisPiece) {
            collectGoalItem(GoalKind::RandomMonster, cell.piece()->worldPosition());
        } else {
            ++screen().typeCurrentCount;
            wc().UpdateUICountLabel();
        }
        gm().unsettle();
    }
};

}  // namespace crumb
