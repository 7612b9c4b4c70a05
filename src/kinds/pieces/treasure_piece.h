// The treasure, which has to be brought down to a goal cell. Its colour slot is the kind of treasure it is.
#pragma once

#include "kinds/pieces/piece_template.h"

namespace crumb {

class TreasurePiece final : public PrizePiece {
public:
    TreasurePiece() : PrizePiece(PieceKind::Treasure) {}

    PieceDefinition* chanceToSpawnThis(Cell /*cell*/) override { return wc().canSpawnTreasure() ? this : nullptr; }
    int skinToUseDuringSpawn(Cell /*cell*/) override { return wc().TreasureTypeSpawn(); }
    void onPieceCreated(GamePiece& gp) override { enlist(wc().treasureList, gp.ref()); }
    void onPieceGone(GamePiece& gp) override { std::erase(wc().treasureList, gp.ref()); }

    using PieceDefinition::onPieceDestroyed;
    /// The rules call this for a treasure that has arrived.
    void onPieceDestroyed(GamePiece& gp) override {
        gm().unsettle();
        countDown(wc().spawnTreasuerType, gp.slotNum);
        sounds().treasureCollectedFx.play();
        effects().doAnim(animType::TREASURECOLLECTED, gp.master().arrayRef);
        if (wc().isTreasureGame) collectGoalItem(GoalKind::Treasure, gp.worldPosition(), gp.slotNum);
    }
};

}  // namespace crumb
