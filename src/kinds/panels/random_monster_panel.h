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

    void onPanelCreate(BoardPanel& bp) override {
        if (enlist(monsters, &bp)) restingMoves.push_back(0);
    }

    void onPanelDestroy(BoardPanel& bp) override {
        const auto index = indexIn(monsters, &bp);
        if (!index) return;
        monsters.erase(monsters.begin() + *index);
        restingMoves.erase(restingMoves.begin() + *index);
    }

    bool gotHit(BoardPanel& bp) override {
        if (const auto index = indexIn(monsters, &bp)) restingMoves[*index] = kRestMoves;
        if (bp.durability() == kMonsterUnhurt) return ObstaclePanel::gotHit(bp);
        defeat(bp);
        return true;
    }

    void playAudioVisuals(BoardPanel& /*bp*/) override { sounds().randomMonster_move.play(); }

    void forEachLayerList(const std::function<void(std::vector<BoardPanel*>&)>& visit) override { visit(monsters); }

    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kMonstersRoam; }
    /// A monster that has rested steps onto a free neighbour; a hurt one heals first.
    Routine afterMove() override;

    /// The monsters on the board. One that steps aside leaves the list and joins it again at its end.
    std::vector<BoardPanel*> monsters;
    std::vector<int> restingMoves;  ///< By monster: the moves it still rests.

private:
    static constexpr int kRestMoves = 2;

    void roam(BoardPanel& monster);
    void stepOnto(Board& target, Board& from) const;
    void defeat(BoardPanel& bp);
};

}  // namespace crumb
