/*
 * Recolours the crystal balls after a move, then checks them for lines, with a pause after both
 * steps. afterMove() works on one copy of the list throughout, so a ball that arrives meanwhile is
 * left for the next move.
 */
#include "kinds/pieces/crystal_ball_piece.h"

#include "platform/core/random.h"

namespace crumb {
namespace {

constexpr float kBallMatchSeconds = 0.7F;
constexpr float kBallAftermathSeconds = 0.5F;

}  // namespace

Routine CrystalBallPiece::afterMove() {
    co_await nextFrame();
    if (balls.empty()) co_return;
    const PieceList changing = balls;
    for (const PieceRef& ball : changing) {
        if (!ball->master().isFalling) recolour(*ball);
    }
    co_await seconds(kBallMatchSeconds);
    for (const PieceRef& ball : changing) {
        if (ball->is(PieceKind::CrystalBall)) lookForLines(ball->master());
    }
    co_await seconds(kBallAftermathSeconds);
}

void CrystalBallPiece::recolour(GamePiece& ball) const {
    std::vector<int> colours = gm().normalWeights;
    // The test is on normalWeights, because colours itself grows with each turn.
    for (int slot = 0; gm().normalWeights.empty() && slot < kEverydayColours; ++slot) colours.push_back(slot);
    // For a ball of colour 1, [0, 0, 1, 2] becomes [0, 0, 2]: repeated entries stay repeated. If
    // nothing is left, the ball keeps its colour.
    std::erase(colours, ball.slotNum);
    if (colours.empty()) return;
    ball.resetMe(gm().pieceKind(PieceKind::CrystalBall), playRandom().pick(colours));
    // The player gets to see the new colour before a line that it makes is taken.
    ball.master().isActive = false;
}

}  // namespace crumb
