// The crystal ball, which the rules give a new colour after every move.
#pragma once

#include "kinds/pieces/piece_template.h"

namespace crumb {

class CrystalBallPiece final : public APieceTemplate {
public:
    CrystalBallPiece() : APieceTemplate(PieceKind::CrystalBall) { ignorePopSpecial = true; }

    void onPieceCreated(GamePiece& gp) override { enlist(wc().CrystalBallList, gp.ref()); }
    void onPieceGone(GamePiece& gp) override { std::erase(wc().CrystalBallList, gp.ref()); }

    using PieceDefinition::onPieceDestroyed;
    void onPieceDestroyed(GamePiece& gp, float waittime) override {
        collectColour(gp, waittime);
        gm().unsettle();
    }
};

}  // namespace crumb
