// The plain coloured piece, which every refill falls back to.
#pragma once

#include "kinds/pieces/piece_template.h"

namespace crumb {

class NormalPiece final : public WeightedPiece {
public:
    NormalPiece();

    /// Asked last, so it takes whatever shape no special wanted.
    bool matchConditions(Cell origin, const MatchLines& lines) override;
    void onPieceDestroyed(GamePiece& gp) override;
    void onPieceDestroyed_sign(GamePiece& gp) override;
    void onPieceDestroyed(GamePiece& gp, float waittime) override { collectColour(gp, waittime); }
    PieceDefinition* chanceToSpawnThis(Cell cell) override;
    int skinToUseDuringSpawn(Cell cell) override;
};

}  // namespace crumb
