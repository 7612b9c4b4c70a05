/*
 * Makes the colour bomb from a line of five or more and runs what it does when struck or swapped.
 * `powerMatched` picks a routine by the partner's kind: a plain piece has its colour cleared, a
 * line piece or bomb has that colour converted and fired one by one, and a twin sends the wave
 * over the board. These routines hold a `RunningEffect` on `specialFiveNum` through all their
 * waits. Both colour clears end in `specialFiveColored`, which locks the board, destroys the
 * colour and releases the board again.
 */
#include "kinds/pieces/special_five.h"

#include "board_engine/chance.h"

namespace crumb {
namespace {

constexpr float kRainbowSeconds = 0.5F;
constexpr float kDrawInSeconds = 0.5F;
constexpr float kStruckDelaySeconds = 2;
constexpr float kConvertedSeconds = 0.6F;
constexpr float kBetweenFiringsSeconds = 0.5F;
constexpr float kAfterglowSeconds = 1;

// A colour bomb is created with slot 0, so without the `isSpecial` test it would pass for a piece
// of colour 0.
bool hasColour(const Board& cell, int slotNum) {
    return cell.isFilled() && !cell.pd()->isSpecial && cell.piece()->slotNum == slotNum;
}

bool survivesColourClear(const Board& cell) {
    using enum PanelKind;
    const PanelKind cover = cell.pnd().kind;
    return cell.holds(PieceKind::PopOff) || cell.holds(PieceKind::MoveUpMonster) || cover == RandomMonster ||
           cover == Flower || cover == Locked || cover == Frost;
}

std::vector<Board*> targetsOf(int slotNum) {
    std::vector<Board*> targets;
    for (Board* cell : gm().board) {
        if (hasColour(*cell, slotNum) && !survivesColourClear(*cell)) targets.push_back(cell);
    }
    return targets;
}

Routine showRainbow(Cell origin) {
    sounds().matchFiveSoundFx.play();
    effects().doAnim(animType::RAINBOW, origin);
    co_await seconds(kRainbowSeconds);
}

// `chooseKind` is called afresh for each piece, so one run can hand out different kinds. The
// result keeps the pieces rather than their cells, because they may have moved by the time they
// are fired.
std::vector<PieceRef> convertColour(int slotNum, auto chooseKind, animType effect) {
    std::vector<PieceRef> converted;
    for (const Board* cell : gm().board) {
        if (!hasColour(*cell, slotNum) || cell->piece()->markedForDestroy) continue;
        cell->piece()->specialMe(gm().pieceKind(chooseKind()));
        effects().doAnim(effect, cell->arrayRef);
        converted.push_back(cell->piece());
    }
    return converted;
}

bool isBomb(const GamePiece& piece) {
    return piece.is(PieceKind::Bomb);
}

/// In random order. A piece that an earlier one has destroyed is passed over.
Routine fireInTurn(std::vector<PieceRef> waiting, bool (*isUnspent)(const GamePiece&)) {
    co_await seconds(kConvertedSeconds);
    while (!waiting.empty()) {
        const PieceRef piece = takeAny(waiting);
        // Skipped pieces cost no pause, as the wait follows only a real blow: with three pieces of
        // which one is spent, two waits of 0.5 s run.
        if (!isUnspent(*piece)) continue;
        piece->master().destroyBox();
        co_await seconds(kBetweenFiringsSeconds);
    }
    gm().unsettle();
    co_await seconds(kAfterglowSeconds);
}

}  // namespace

bool SpecialFive::matchConditions(Cell origin, const MatchLines& lines) {
    if (lines.longest() < 5) return false;
    sounds().game_merge.play();
    create(origin, 0);
    gather(fiveMergeEffect, lines.linkedCubesX, origin, kSlowMergeSeconds);
    gather(fiveMergeEffect, lines.linkedCubesY, origin, kMergeSeconds);
    return true;
}

bool SpecialFive::performPower(Cell arrayRef) {
    --wc().SpecialRainbowNeed;
    start(clearRandomColour(arrayRef));
    return false;
}

bool SpecialFive::powerMatched(Cell posA, Cell posB, bool execute, const PieceRef& thisGp, const PieceRef& otherGp) {
    const bool withTwin = otherGp->is(PieceKind::SpecialFive);
    if (!withTwin && !isLinePiece(*otherGp) && !isBomb(*otherGp) && !otherGp->is(PieceKind::Normal)) return false;
    // With `execute` false the call only answers whether the pair combines; counters and board
    // stay untouched.
    if (!execute) return true;

    // A twin swap uses up two colour bombs, so it counts for two.
    wc().SpecialRainbowNeed -= withTwin ? 2 : 1;
    if (withTwin) {
        start(doPowerMergeFiveFive(posA, posB));
    } else if (isLinePiece(*otherGp)) {
        start(doPowerMergeFiveVH(posA, posB, thisGp, otherGp->slotNum));
    } else if (isBomb(*otherGp)) {
        start(doPowerMergeFiveX(posA, posB, thisGp, otherGp->slotNum));
    } else {
        start(specialMergeFive(posA, posB, thisGp, otherGp->slotNum));
    }
    return true;
}

void SpecialFive::onPieceDestroyed(GamePiece& gp) {
    if (wc().isCollectSpecialRainbow) gm().PieceFlyup(GoalKind::SpecialRainbow, gp.worldPosition(), gp.slotNum, 0);
}

Routine SpecialFive::clearRandomColour(Cell origin) {
    const RunningEffect running{specialFiveNum};
    const int slotNum = playRandom().range(0, gm().NumOfActiveType);
    co_await showRainbow(origin);
    // The colour bomb is gone by now. What has fallen into its place is swallowed unfired, a special too, but not a
    // prize that nothing destroys: that would count a treasure that never arrived, or lose a lollipop for good.
    const Board& cell = gm().iBoard(origin);
    if (cell.isFilled() && cell.pd()->isDestructible) {
        cell.piece()->hide();
        gm().destroyInTimeMarked(origin, kStruckDelaySeconds, scorePerCube);
    }
    co_await specialFiveColored(origin, slotNum, kStruckDelaySeconds);
}

Routine SpecialFive::specialMergeFive(Cell posA, Cell posB, PieceRef colourBomb, int slotNum) {
    const RunningEffect running{specialFiveNum};
    gm().mergePieces(posA, posB, false);
    co_await seconds(gm().gemSwitchSpeed);
    // Marked from the start, so that it is used up even if the swap has also made a line and it falls.
    gm().destroyInTimeMarked(colourBomb->master().arrayRef, kRainbowSeconds + kDrawInSeconds, scorePerCube);
    co_await showRainbow(posB);
    colourBomb->hide();
    // The rainbow's 0.5 s and this 0.5 s make up the 1 s set for the bomb above, so it goes just
    // as the clear starts.
    co_await specialFiveColored(posB, slotNum, kDrawInSeconds);
}

Routine SpecialFive::specialFiveColored(Cell origin, int slotNum, float delay) {
    const std::vector<PieceRef> drawnIn = drawIn(origin, slotNum);
    co_await seconds(delay);

    setAllFalling(true);
    float flyUpDelay = 0;
    // Looked up again after the wait, so pieces that have gone, arrived or become special since
    // `drawIn` are judged as they are now.
    for (const Board* target : targetsOf(slotNum)) {
        gm().destroyInTime(target->arrayRef, flyUpDelay, scorePerCube, gm().iBoard(origin).position);
        // The delays add up, so the pieces go one after another: 0 for the first, 0.1 to 0.3 s for
        // the second, 0.2 to 0.6 s for the third.
        flyUpDelay += effectRandom().between(0.1F, 0.3F);
    }
    // The board stands still until the clear is through; the bomb winds down meanwhile.
    effects().doAnim(animType::RAINBOWAFTERGLOW, origin);
    // Not all of them are destroyed: a bomb burns its fuse first, and a new special is spared.
    after(0, [drawnIn] {
        for (const PieceRef& piece : drawnIn) {
            if (!piece->pd() || !piece->isOnBoard()) continue;
            piece->drawnAway = false;
            piece->master().placePiece();
        }
    });
    co_await seconds(kAfterglowSeconds);

    // This also frees the cells that `drawIn` locked one by one. It comes before `unsettle`, so
    // that the pieces are free to fall when the board is set moving.
    setAllFalling(false);
    gm().unsettle();
    co_await seconds(kAfterglowSeconds);
}

/// The pieces of the colour vanish into `origin`, although they keep their cells until they are destroyed.
std::vector<PieceRef> SpecialFive::drawIn(Cell origin, int slotNum) {
    const std::vector<Board*> targets = targetsOf(slotNum);
    // Comes before the loop, because `gather` reads each piece's world position and the loop then
    // moves the pieces onto the centre.
    gather(fiveMergeEffect, targets, origin, kDrawInSeconds);
    std::vector<PieceRef> moved;
    const Node* centre = gm().iBoard(origin).piece()->thisPiece.get();
    for (Board* target : targets) {
        Node* object = target->piece()->thisPiece.get();
        // A piece without a node is not moved, yet it is still cleared, since `specialFiveColored`
        // looks its targets up afresh.
        if (centre == nullptr || object == nullptr) continue;
        object->localPosition = centre->localPosition;
        target->piece()->drawnAway = true;
        // Holds this cell through the delay; the board as a whole is locked only after it.
        target->isFalling = true;
        moved.push_back(target->piece());
    }
    return moved;
}

Routine SpecialFive::spend(Cell posA, Cell posB, PieceRef colourBomb) const {
    gm().mergePieces(posA, posB, true);
    co_await seconds(gm().gemSwitchSpeed);
    // The bomb's cell is looked up after the wait, as the piece may have changed cells in the
    // swap.
    gm().destroyInTimeMarked(colourBomb->master().arrayRef, 0, scorePerCube);
}

Routine SpecialFive::doPowerMergeFiveVH(Cell posA, Cell posB, PieceRef colourBomb, int slotNum) {
    const RunningEffect running{specialFiveNum};
    co_await spend(posA, posB, colourBomb);
    sounds().specialMatchSoundFx.play();
    const std::vector<PieceRef> linePieces = convertColour(slotNum, eitherLinePiece, animType::CONVERTSPEC);
    co_await fireInTurn(linePieces, isLinePiece);
}

Routine SpecialFive::doPowerMergeFiveX(Cell posA, Cell posB, PieceRef colourBomb, int slotNum) {
    const RunningEffect running{specialFiveNum};
    co_await spend(posA, posB, colourBomb);
    sounds().bombSoundFx.play();
    const auto bomb = [] { return PieceKind::Bomb; };
    const std::vector<PieceRef> bombs = convertColour(slotNum, bomb, animType::BOMB);
    co_await fireInTurn(bombs, isBomb);
}

Routine SpecialFive::doPowerMergeFiveFive(Cell posA, Cell posB) {
    const RunningEffect running{specialFiveNum};
    gm().mergePieces(posA, posB, false);
    co_await seconds(gm().gemSwitchSpeed);
    gm().destroyInTimeMarked(posA, 0, scorePerCube);
    // `doPower6Match` marks the piece on `posB` itself, as the line above does for `posA`, so
    // neither bomb fires its own colour clear.
    doPower6Match(posB);
    gm().unsettle();
    co_await seconds(kAfterglowSeconds);
}

}  // namespace crumb
