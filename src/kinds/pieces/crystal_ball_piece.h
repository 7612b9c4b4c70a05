// The crystal ball, which takes a new colour after every move.
#pragma once

#include "kinds/after_move_places.h"
#include "kinds/pieces/piece_template.h"

namespace crumb {

class CrystalBallPiece final : public APieceTemplate, public AfterMoveStep {
public:
    CrystalBallPiece() : APieceTemplate(PieceKind::CrystalBall) { ignorePopSpecial = true; }

    void onPieceCreated(GamePiece& gp) override { enlist(balls, gp.ref()); }
    void onPieceGone(GamePiece& gp) override { std::erase(balls, gp.ref()); }

    using PieceDefinition::onPieceDestroyed;
    void onPieceDestroyed(GamePiece& gp, float waittime) override {
        collectColour(gp, waittime);
        gm().unsettle();
    }

    AfterMoveStep* afterMoveStep() override { return this; }
    int afterMovePlace() const override { return kCrystalBallsChange; }
    bool isAwaited() const override { return true; }
    /// Every ball that is not falling takes another colour, and a line that it then makes is taken.
    Routine afterMove() override;

    /// The balls on the board. One can leave at any change to the board, so walk a copy.
    PieceList balls;

private:
    void recolour(GamePiece& ball) const;
};

}  // namespace crumb
