/*
 * Creates the line pieces from lines of four and sweeps rows, columns and diagonals when they go
 * off. Both kinds share fire(), which locks the board and calls the kind's sweepOwnWay(). A swap
 * of two line pieces fires the first one's way and then adds sweepOtherWay() from the same cell.
 * The sweeps are built on walkRuns(), whose step count sets the delay of each hit.
 */
#include "kinds/pieces/line_pieces.h"

namespace crumb {
namespace {

using enum BoardDirection;

constexpr float kColumnLockSeconds = 0.5F;

bool makesFour(const std::vector<Board*>& line) {
    // The list leaves out the piece at the origin, so three linked cells make a line of four.
    return line.size() >= 3;
}

enum class SilverCoins { EndTheRun, AreSweptOver };

/// Calls `strike(cell, steps beyond the first)` along each run from `from`. Answers with the longest run's length.
int walkRuns(Cell from, std::initializer_list<BoardDirection> directions, SilverCoins coins, const auto& strike) {
    int longest = 0;
    for (const BoardDirection direction : directions) {
        int length = 0;
        for (const Board* cell : gm().iBoard(from).getAllBoardInDirection(direction)) {
            strike(*cell, length);
            // The coin is struck but not counted: two cells and then a coin are struck at steps 0,
            // 1 and 2, and give a length of 2.
            if (coins == SilverCoins::EndTheRun && cell->holds(PieceKind::SilverCoin)) break;
            ++length;
        }
        longest = std::max(longest, length);
    }
    return longest;
}

}  // namespace

void LinePiece::createFrom(std::span<const Template> particles, std::span<Board* const> merged, Cell origin) {
    create(origin, gm().iBoard(origin).piece()->slotNum);
    gather(particles, merged, origin, kMergeSeconds);
    start(playEffect(origin));
    sounds().game_merge.play();
}

Routine LinePiece::playEffect(Cell origin) {
    co_await seconds(kLockSeconds);
    effects().doAnim(animType::HECHENG, origin);
}

bool LinePiece::performPower(Cell arrayRef) {
    --wc().SpecialHVNeed;
    fire(arrayRef);
    return false;
}

// The lock set here is released by the power that sweepOwnWay() calls, so an override that did not
// call releaseBoard() would leave it unpaired.
void LinePiece::fire(Cell from) {
    sounds().arrowSoundFx.play();
    lockBoard();
    sweepOwnWay(from);
}

bool LinePiece::powerMatched(Cell posA, Cell posB, bool execute, const PieceRef& /*thisGp*/, const PieceRef& otherGp) {
    if (!isLinePiece(*otherGp)) return false;
    if (execute) start(doPowerMergeHV(posA, posB));
    return true;
}

Routine LinePiece::doPowerMergeHV(Cell posA, Cell posB) {
    const RunningEffect running{*effectCounter()};
    // Both pieces are counted here, because fire() bypasses the count in performPower().
    wc().SpecialHVNeed -= 2;
    co_await fuse(posA, posB);
    fire(posB);
    // The second sweep starts at once; only its result is waited for, which keeps the effect
    // counted as running until then.
    co_await seconds(sweepOtherWay(posB));
}

int LinePiece::sweepRow(Cell from) const {
    effects().doAnim(animType::ARROWH, from);
    return walkRuns(from, {Left, Right}, SilverCoins::EndTheRun,
                    [this](const Board& cell, int steps) { blast(cell, secondsFor(steps)); });
}

int LinePiece::sweepDiagonals(Cell from) const {
    effects().doAnim(animType::ARROWTLBR, from);
    effects().doAnim(animType::ARROWTRBL, from);
    return walkRuns(
        from, {TopLeft, TopRight, BottomLeft, BottomRight}, SilverCoins::AreSweptOver,
        [this](const Board& cell, int steps) { gm().destroyInTime(cell.arrayRef, secondsFor(steps), scorePerCube); });
}

int LinePiece::sweepColumn(Cell from) const {
    effects().doAnim(animType::ARROWV, from);
    // Every hit cuts a flower from its top, so a sweep along one hits it only once.
    Cell topFlower{from.x, 0};
    const int longest = walkRuns(from, {Top, Bottom}, SilverCoins::EndTheRun, [&](const Board& cell, int steps) {
        if (cell.panel.is(PanelKind::Flower)) {
            topFlower.y = std::max(topFlower.y, cell.arrayRef.y);
        } else {
            gm().destroyInTime(cell.arrayRef, secondsFor(steps), scorePerCube);
        }
    });
    if (topFlower.y > 0) gm().destroyInTime(topFlower, 0, scorePerCube);
    return longest;
}

void LinePiece::collectAsSpecial(const GamePiece& gp) {
    if (wc().isCollectSpecialHV) collectGoalItem(GoalKind::SpecialHV, gp.worldPosition(), gp.slotNum);
}

bool HorizontalPiece::matchConditions(Cell origin, const MatchLines& lines) {
    if (!makesFour(lines.linkedCubesY)) return false;
    createFrom(HorizontalMergeEffect, lines.linkedCubesY, origin);
    return true;
}

void HorizontalPiece::doHorizontalPower(Cell arrayRef) {
    const int longest = gm().isHexagon() ? sweepDiagonals(arrayRef) : sweepRow(arrayRef);
    // One step more than the longest run: five cells are struck at steps 0 to 4, and the board is
    // released after 6. The extra step also covers a coin that ended its run uncounted.
    releaseBoard(secondsFor(longest + 1));
}

bool VerticalPiece::matchConditions(Cell origin, const MatchLines& lines) {
    // Any one of the three lines is enough.
    if (!makesFour(lines.linkedCubesX) && !makesFour(lines.linkedCubesTRBL) && !makesFour(lines.linkedCubesTLBR)) {
        return false;
    }
    createFrom(VerticalMergeEffect, lines.linkedCubesX, origin);
    return true;
}

void VerticalPiece::doVerticalPower(Cell arrayRef) {
    sweepColumn(arrayRef);
    // The lock is the same for a column of any length, unlike that of the row, which grows with
    // the run.
    releaseBoard(kColumnLockSeconds);
}

float VerticalPiece::sweepOtherWay(Cell from) {
    // On squares the combination waits for as many steps as the longest run has. On hexagons the
    // diagonals are started and the answer is 0, so it does not wait for them.
    if (!gm().isHexagon()) return secondsFor(sweepRow(from));
    sweepDiagonals(from);
    return 0;
}

}  // namespace crumb
