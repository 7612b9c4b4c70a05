#include "kinds/pieces/normal_piece.h"

namespace crumb {
namespace {

constexpr float kKetchupGrowSeconds = 0.1F;

}  // namespace

NormalPiece::NormalPiece() : WeightedPiece(PieceKind::Normal) {
    createdByMatch = true;
    scorePerCube = 20;
}

bool NormalPiece::matchConditions(Cell origin, const MatchLines& lines) {
    if (lines.count() == 0) return false;
    Board& cell = gm().iBoard(origin);
    cell.destroyBox(0);
    // A matched bomb stays on its cell while its fuse burns, and leaves no room for ketchup.
    if (cell.piece()->slotNum == kTomatoSlot && !cell.isFilled()) {
        cell.spawnNewAppear(*this, kKetchupGrowSeconds, kKetchupSlot);
        gm().unsettle();
    }
    return true;
}

void NormalPiece::onPieceDestroyed(GamePiece& gp) {
    gm().unsettle();
    collectColour(gp, 0);
}

void NormalPiece::onPieceDestroyed_sign(GamePiece& gp) {
    gm().unsettle();
    screen().typeCurrentCount += colourGoalsOf(gp);
}

PieceDefinition* NormalPiece::chanceToSpawnThis(Cell /*cell*/) {
    // While the level ends, coins get their turn.
    return weightedSpawn && gm().gameState() != GameState::GameFinalizing ? this : nullptr;
}

int NormalPiece::skinToUseDuringSpawn(Cell cell) {
    if (sumOfWeights(weights, gm().NumOfActiveType) == 0) return gm().anyActiveColour();
    return WeightedPiece::skinToUseDuringSpawn(cell);
}

}  // namespace crumb
