/*
 * Creates a bomb where two lines cross and plays out its blasts, alone or combined with a partner.
 * performPower() and powerMatched() only start routines; these time the blasts through
 * doBombPower(), which locks the board and has it released shortly after. Each routine holds a
 * RunningEffect on bombPieceNum, the counter that effectCounter() hands out, until it ends. The
 * board opens between two blasts, so a second blast is aimed at the piece and not at the cell
 * where it began.
 */
#include "kinds/pieces/bomb_piece.h"

namespace crumb {
namespace {

using enum BoardDirection;

constexpr float kBlastSeconds = 0.1F;
constexpr float kBlastLockSeconds = 0.3F;
constexpr float kSecondBlastSeconds = 2;
// 2 s plus 0.1 s: the bomb goes at 2.1 s, together with the cells of the second blast, which is
// fired at 2 s and takes 0.1 s.
constexpr float kFuseSeconds = kSecondBlastSeconds + kBlastSeconds;
constexpr float kAftermathSeconds = 2.5F;
constexpr float kCombinedAftermathSeconds = 2;
constexpr Vec3 kShake{0, 0.5F, 0};
constexpr float kShakeSeconds = 0.8F;

void pulse(const GamePiece& bomb) {
    constexpr Vec3 kSwell{1.45F, 1.45F, 1};
    constexpr float kSwellSeconds = 0.5F;
    if (Node* object = bomb.thisPiece.get()) {
        // The swell is relative to the object's own scale, and the loop runs on without an end of
        // its own.
        scaleTo(*object, object->localScale * kSwell, kSwellSeconds).loop(Loop::PingPong);
    }
}

}  // namespace

bool BombPiece::matchConditions(Cell origin, const MatchLines& lines) {
    if (lines.count() < 2) return false;
    create(origin, gm().iBoard(origin).piece()->slotNum);
    gather(BoomMergeEffect, lines.linkedCubesX, origin, kSlowMergeSeconds);
    gather(BoomMergeEffect, lines.linkedCubesY, origin, kMergeSeconds);
    return true;
}

bool BombPiece::performPower(Cell arrayRef) {
    --wc().SpecialBoomNeed;
    start(newDoBombPower(arrayRef));
    return false;
}

bool BombPiece::powerMatched(Cell posA, Cell posB, bool execute, const PieceRef& thisGp, const PieceRef& otherGp) {
    const bool withBomb = otherGp->is(PieceKind::Bomb);
    if (!withBomb && !isLinePiece(*otherGp)) return false;
    // Without `execute` the call only answers whether the two pieces combine.
    if (execute) start(withBomb ? doPowerMergeXX(posA, posB, thisGp, otherGp) : doPowerMergeX(posA, posB));
    return true;
}

void BombPiece::doBombPower(Cell centre, int radius) {
    effects().doAnim(animType::BOMB, centre);
    sounds().bombSoundFx.play();
    Node& GMPanel = *gm().pieceManager;
    // A shake that began in the middle of another would leave the pieces off their cells.
    if (!shaking_) shaking_ = shake(GMPanel, kShake, kShakeSeconds);
    lockBoard();
    for (const Board* cell : gm().getBoardsFromDistance(centre, 1, radius)) blast(*cell, kBlastSeconds);
    // The lock lasts 0.3 s, longer than the 0.1 s after which the blasted cells are hit.
    releaseBoard(kBlastLockSeconds);
}

Routine BombPiece::newDoBombPower(Cell cell) {
    const RunningEffect running{bombPieceNum};
    const PieceRef bomb = gm().iBoard(cell).piece();
    gm().destroyInTimeMarked(cell, kFuseSeconds, scorePerCube);
    doBombPower(cell, 1);
    co_await seconds(kSecondBlastSeconds);
    // The first blast opened the board, so the bomb may have fallen since.
    doBombPower(bomb->master().arrayRef, 1);
    co_await seconds(kAftermathSeconds);
}

Routine BombPiece::doPowerMergeX(Cell posA, Cell posB) {
    const RunningEffect running{bombPieceNum};
    --wc().SpecialBoomNeed;
    co_await fuse(posA, posB);
    doBombPower(posB, 1);
    sounds().arrowSoundFx.play();
    const Board* centre = &gm().iBoard(posB);
    // On squares three columns and three rows are swept, through the centre and through its four
    // neighbours. On hexagons it is the column and the two diagonals through the centre.
    sweepBeyondBlast(centre, animType::ARROWV, Top);
    if (gm().isHexagon()) {
        sweepBeyondBlast(centre, animType::ARROWTLBR, TopLeft);
        sweepBeyondBlast(centre, animType::ARROWTRBL, TopRight);
    } else {
        sweepBeyondBlast(centre, animType::ARROWVH, Left);
        sweepBeyondBlast(centre->boardEnumToReference(Top), animType::ARROWH, Left);
        sweepBeyondBlast(centre->boardEnumToReference(Bottom), animType::ARROWH, Left);
        sweepBeyondBlast(centre->boardEnumToReference(Left), animType::ARROWV, Top);
        sweepBeyondBlast(centre->boardEnumToReference(Right), animType::ARROWV, Top);
    }
    co_await seconds(kCombinedAftermathSeconds);
}

/// Both ways along `direction`. The first cell of each run lies in the blast and is left to it.
void BombPiece::sweepBeyondBlast(const Board* from, animType effect, BoardDirection direction) const {
    // A centre at the edge of the board has no neighbour on that side, and that sweep is left out.
    if (from == nullptr) return;
    effects().doAnim(effect, from->arrayRef);
    for (const BoardDirection way : {direction, opposite(direction)}) {
        const std::vector<Board*> run = from->getAllBoardInDirection(way);
        // A run of four cells gets three hits, after 1, 2 and 3 steps, so the sweep travels
        // outwards.
        for (size_t i = 1; i < run.size(); ++i) {
            gm().destroyInTime(run[i]->arrayRef, static_cast<float>(i) * kSweepStepSeconds, scorePerCube);
        }
    }
}

// The references come by value, because the routine goes on after powerMatched() has returned. The
// first two blasts have radius 2 and start from posA and posB; the second two have radius 1 and
// start from wherever the pieces are by then.
Routine BombPiece::doPowerMergeXX(Cell posA, Cell posB, PieceRef thisGp, PieceRef otherGp) {
    const RunningEffect running{bombPieceNum};
    // One swap uses up both bombs, and this path does not pass through performPower(), so both are
    // counted here.
    wc().SpecialBoomNeed -= 2;
    gm().mergePieces(posA, posB, true);
    co_await seconds(gm().gemSwitchSpeed);
    gm().destroyInTimeMarked(posA, kFuseSeconds, scorePerCube);
    gm().destroyInTimeMarked(posB, kFuseSeconds, scorePerCube);
    pulse(*thisGp);
    pulse(*otherGp);
    doBombPower(posA, 2);
    doBombPower(posB, 2);
    co_await seconds(kSecondBlastSeconds);
    doBombPower(thisGp->master().arrayRef, 1);
    doBombPower(otherGp->master().arrayRef, 1);
    co_await seconds(kCombinedAftermathSeconds);
}

void BombPiece::collectAsSpecial(const GamePiece& gp) {
    if (wc().isCollectSpecialBoom) collectGoalItem(GoalKind::SpecialBoom, gp.worldPosition(), gp.slotNum);
}

}  // namespace crumb
