#include "kinds/pieces/special_five.h"

#include "platform/core/random.h"

namespace crumb {
namespace {

constexpr float kRainbowSeconds = 0.5F;
constexpr float kDrawInSeconds = 0.5F;
constexpr float kStruckDelaySeconds = 2;
constexpr float kConvertedSeconds = 0.6F;
constexpr float kBetweenFiringsSeconds = 0.5F;
constexpr float kAfterglowSeconds = 1;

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

void hide(const GamePiece& piece) {
    if (piece.thisPiece) piece.thisPiece->setActive(false);
}

/// Turns every piece of the colour into a bomb, or into a line piece of either direction.
std::vector<PieceRef> convertColour(int slotNum, bool toBombs) {
    std::vector<PieceRef> converted;
    for (const Board* cell : gm().board) {
        if (!hasColour(*cell, slotNum) || cell->piece()->markedForDestroy) continue;
        const PieceKind kind = toBombs                         ? PieceKind::Bomb
                               : playRandom().range(0, 2) == 1 ? PieceKind::Vertical
                                                               : PieceKind::Horizontal;
        cell->piece()->specialMe(gm().pieceKind(kind));
        effects().doAnim(toBombs ? animType::BOMB : animType::CONVERTSPEC, cell->arrayRef);
        converted.push_back(cell->piece());
    }
    return converted;
}

PieceRef takeAny(std::vector<PieceRef>& pieces) {
    const auto drawn = pieces.begin() + playRandom().range(0, static_cast<int>(pieces.size()));
    PieceRef piece = *drawn;
    pieces.erase(drawn);
    return piece;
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
    const bool converts = isLinePiece(*otherGp) || otherGp->is(PieceKind::Bomb);
    const bool withTwin = otherGp->is(PieceKind::SpecialFive);
    if (!converts && !withTwin && !otherGp->is(PieceKind::Normal)) return false;
    if (!execute) return true;

    wc().SpecialRainbowNeed -= withTwin ? 2 : 1;
    if (withTwin) {
        start(doPowerMergeFiveFive(posA, posB));
    } else if (converts) {
        start(convertAndFire(posA, posB, thisGp, otherGp));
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
    // The colour bomb is gone by now. An ordinary piece that has fallen into its place is swallowed with the colour.
    const Board& cell = gm().iBoard(origin);
    if (cell.isFilled() && !cell.pd()->isSpecial) {
        hide(*cell.piece());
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
    hide(*colourBomb);
    co_await specialFiveColored(posB, slotNum, kDrawInSeconds);
}

Routine SpecialFive::specialFiveColored(Cell origin, int slotNum, float delay) {
    const std::vector<PieceRef> drawnIn = drawIn(origin, slotNum);
    co_await seconds(delay);

    setAllFalling(true);
    float flyUpDelay = 0;
    for (const Board* target : targetsOf(slotNum)) {
        gm().destroyInTime(target->arrayRef, flyUpDelay, scorePerCube, gm().iBoard(origin).position);
        flyUpDelay += effectRandom().between(0.1F, 0.3F);
    }
    // Not all of them are destroyed: a bomb burns its fuse first, and a new special is spared.
    after(0, [drawnIn] {
        for (const PieceRef& piece : drawnIn) {
            if (piece->pd() && piece->isOnBoard()) piece->master().placePiece();
        }
    });
    co_await seconds(kAfterglowSeconds);

    setAllFalling(false);
    gm().unsettle();
    co_await seconds(kAfterglowSeconds);
}

/// The pieces of the colour vanish into `origin`, although they keep their cells until they are destroyed.
std::vector<PieceRef> SpecialFive::drawIn(Cell origin, int slotNum) {
    const std::vector<Board*> targets = targetsOf(slotNum);
    gather(fiveMergeEffect, targets, origin, kDrawInSeconds);
    std::vector<PieceRef> moved;
    const Node* centre = gm().iBoard(origin).piece()->thisPiece.get();
    for (Board* target : targets) {
        Node* object = target->piece()->thisPiece.get();
        if (centre == nullptr || object == nullptr) continue;
        object->localPosition = centre->localPosition;
        target->isFalling = true;
        moved.push_back(target->piece());
    }
    return moved;
}

Routine SpecialFive::convertAndFire(Cell posA, Cell posB, PieceRef colourBomb, PieceRef partner) {
    const RunningEffect running{specialFiveNum};
    const int slotNum = partner->slotNum;
    const bool toBombs = partner->is(PieceKind::Bomb);
    gm().mergePieces(posA, posB, true);
    co_await seconds(gm().gemSwitchSpeed);

    (toBombs ? sounds().bombSoundFx : sounds().specialMatchSoundFx).play();
    gm().destroyInTimeMarked(colourBomb->master().arrayRef, 0, scorePerCube);
    std::vector<PieceRef> waiting = convertColour(slotNum, toBombs);
    co_await seconds(kConvertedSeconds);

    while (!waiting.empty()) {
        const PieceRef piece = takeAny(waiting);
        const bool unspent = toBombs ? piece->is(PieceKind::Bomb) : isLinePiece(*piece);
        if (!unspent) continue;
        piece->master().destroyBox();
        co_await seconds(kBetweenFiringsSeconds);
    }
    gm().unsettle();
    co_await seconds(kAfterglowSeconds);
}

Routine SpecialFive::doPowerMergeFiveFive(Cell posA, Cell posB) {
    const RunningEffect running{specialFiveNum};
    gm().mergePieces(posA, posB, false);
    co_await seconds(gm().gemSwitchSpeed);
    gm().destroyInTimeMarked(posA, 0, scorePerCube);
    wave(posB);
    gm().unsettle();
    co_await seconds(kAfterglowSeconds);
}

}  // namespace crumb
