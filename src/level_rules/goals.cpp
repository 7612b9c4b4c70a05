// The goals: the status loop that keeps their met flags, the checks that end the level, and the verdict.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"

namespace crumb {
namespace {

using Rules = WinningConditions;

// One goal described by pointers to members, so that the same loops can judge, show and end all of
// them. The counters and switches belong to `LevelTarget`, which lets `goalSlots` read them from
// `levelValues` and the other methods from the running rules. `met` exists only in the running
// rules. `enabled` says that the level has the goal, `required` that the win depends on it.
struct GoalRule {
    GoalKind kind;
    bool LevelTarget::*enabled;
    bool LevelTarget::*required;
    bool Rules::*met;
    int LevelTarget::*need;  ///< Null for the goals that are more than one counter.
    // Null for goals that have no switch for ending the level by themselves. `checkGoal` reads it
    // without a test, so it may be called only for kinds that have one.
    bool LevelTarget::*endsLevel = nullptr;
};

/// In the order of `GoalKind`, which is also that of the screen's slots.
constexpr std::array<GoalRule, 14> kGoals{{
    {GoalKind::Colour, &Rules::isGetTypesGame, &Rules::typesRequiredWin, &Rules::collectedAll, nullptr,
     &Rules::typeEndsGame},
    {GoalKind::RandomMonster, &Rules::isRandomMonsterGame, &Rules::randomMonsterRequiredWin,
     &Rules::randomMonsterCollect, &Rules::randomMonsterNeed},
    {GoalKind::Treasure, &Rules::isTreasureGame, &Rules::treasureRequiredWin, &Rules::treasureCollect, nullptr,
     &Rules::treasureEndsGame},
    {GoalKind::Shade, &Rules::isClearShadedGame, &Rules::shadesRequiredWin, &Rules::shadesCollect,
     &Rules::shadesRequiredNeed, &Rules::shadesEndsGame},
    {GoalKind::Boss, &Rules::isBossGame, &Rules::isBossRequiredWin, &Rules::isBossDead, nullptr, &Rules::bossEndGame},
    {GoalKind::UpMonster, &Rules::isUpMonsterGame, &Rules::upMonsterRequiredWin, &Rules::upMonsterCollectAll, nullptr,
     &Rules::upMonsterEndsGame},
    {GoalKind::Lollipop, &Rules::isLollipopGame, &Rules::LollipopRequiredWin, &Rules::isLollipopCollect,
     &Rules::lollipopNeed},
    {GoalKind::ChristmasTree, &Rules::isChristmasTreeGame, &Rules::christmasTreeRequiredWin,
     &Rules::isChristmastreeCollect, &Rules::christmasTreeRequiredNeed, &Rules::christmasTreeEndsGame},
    {GoalKind::ColorJelly, &Rules::isColorJellyGame, &Rules::isColorJellyRequiredWin, &Rules::isColorJellyCollect,
     &Rules::needColorJelly, &Rules::isColorJellyEnd},
    {GoalKind::SpecialHV, &Rules::isCollectSpecialHV, &Rules::SpecialHVRequiredWin, &Rules::isSpecialHVCollect,
     &Rules::SpecialHVNeed},
    {GoalKind::SpecialBoom, &Rules::isCollectSpecialBoom, &Rules::SpecialBoomRequiredWin, &Rules::isSpecialBoomCollect,
     &Rules::SpecialBoomNeed},
    {GoalKind::SpecialRainbow, &Rules::isCollectSpecialRainbow, &Rules::SpecialRainbowRequiredWin,
     &Rules::isSpecialRainbowCollect, &Rules::SpecialRainbowNeed},
    {GoalKind::SilverCoin, &Rules::isCollectSilverCoin, &Rules::SilverCoinRequiredWin, &Rules::isSilverCoinCollect,
     &Rules::silverCoinNeed},
    {GoalKind::Chocolate, &Rules::isCollectChocolate, &Rules::ChocolateRequiredWin, &Rules::isChocolateCollect,
     &Rules::chocolateNeed},
}};

// The search result is used unchecked, so every kind asked for needs a row in the table.
const GoalRule& ruleOf(GoalKind kind) {
    return *std::ranges::find(kGoals, kind, &GoalRule::kind);
}

/// The counts of a goal that has a slot for each of its colours or kinds, else null.
const std::vector<int>* variantCounts(const LevelTarget& target, GoalKind kind) {
    switch (kind) {
        // These are the full amounts asked for, to be compared with `matchCount`. The treasure and
        // monster counts below are themselves what is still left.
        case GoalKind::Colour: return &target.numToGet;
        case GoalKind::Treasure: return &target.spawnTreasuerType;
        case GoalKind::UpMonster: return &target.upMonsterCollected;
        default: return nullptr;
    }
}

// Zero and negative counts are done, and so is an empty list.
bool allDone(const std::vector<int>& counts) {
    return std::ranges::none_of(counts, [](int count) { return count > 0; });
}

/// Takes the piece of that kind that has come to rest on a goal cell off the board. Its kind does the counting.
bool takeArrival(Board& cell, PieceKind kind) {
    if (!cell.holds(kind) || cell.isFalling) return false;
    const PieceRef piece = cell.piece();
    // The definition is told while the piece is still on its cell, and the piece is removed only
    // afterwards.
    piece->pd()->onPieceDestroyed(*piece);
    piece->removePiece();
    cell.gm.notifyBoardHasChanged();
    cell.gm.unsettle();
    return true;
}

}  // namespace

// Amounts come from `levelValues`, not from the running counts that `remaining` reads. Colour
// counts of {0, 12, 5} give two slots: variant 1 with 12 and variant 2 with 5.
std::vector<GoalSlot> WinningConditions::goalSlots() const {
    const LevelTarget& level = levelValues;
    std::vector<GoalSlot> slots;
    for (const GoalRule& goal : kGoals) {
        if (!(level.*goal.enabled)) continue;
        if (const std::vector<int>* counts = variantCounts(level, goal.kind)) {
            for (int variant = 0; variant < std::ssize(*counts); ++variant) {
                if ((*counts)[variant] > 0) slots.push_back({goal.kind, variant, (*counts)[variant]});
            }
        } else {
            // A goal with a single counter has no variant, hence -1. The boss is the one goal that
            // gets here without a counter, and it shows as one thing to do.
            slots.push_back(goal.need ? GoalSlot{goal.kind, -1, level.*goal.need} : GoalSlot{goal.kind, 1, 1});
        }
    }
    return slots;
}

int WinningConditions::remaining(const GoalSlot& slot) const {
    // Colours must be handled before `variantCounts`, which would return the full amount. The
    // result goes below zero once more was matched than asked: 10 wanted and 13 matched give -3.
    if (slot.kind == GoalKind::Colour) return numToGet[slot.variant] - gm->matchCount[slot.variant];
    if (slot.kind == GoalKind::Boss) return isBossDead ? 0 : 1;
    if (const std::vector<int>* counts = variantCounts(*this, slot.kind)) return (*counts)[slot.variant];
    // Colour, boss, treasure and monster goals have returned by now, and every other rule has a
    // `need`.
    return this->*ruleOf(slot.kind).need;
}

void WinningConditions::UpdateUICountLabel() {
    for (int i = 0; i < std::ssize(gum->typeList); ++i) gum->changeTopTargetTypeLable(i, remaining(gum->typeList[i]));
}

bool WinningConditions::isScoreReached() const {
    // The lowest of the three marks decides, and it must be passed: with 1000, 2000 and 3000, a
    // score of 1000 is not enough but 1001 is.
    return gm->score > std::min({scoreToReach, scoreMilestone2, scoreMilestone3});
}

// A goal that is enabled but not required does not stand in the way. If nothing is required the
// answer is true from the start, which is why `keepWinIfWon` also asks `asksForAnything`.
bool WinningConditions::isPlayerWon() const {
    if (isScoreGame && scoreRequiredWin && !isScoreReached()) return false;
    return std::ranges::none_of(kGoals, [this](const GoalRule& goal) {
        return this->*goal.enabled && this->*goal.required && !(this->*goal.met);
    });
}

Routine WinningConditions::updateStatus() {
    const float period = checkSpeed;
    // Tests the game's state and not `isGameOver`, so goals reached after that flag is set are
    // still counted until the state changes.
    while (gm->gameState() != GameState::GameOver) {
        refreshStatus();
        co_await seconds(period);
    }
}

void WinningConditions::refreshStatus() {
    showLimits();
    if (isGetTypesGame) refreshColourGoal();
    if (isTreasureGame) collectTreasures();
    if (isUpMonsterGame) catchArrivedMonsters();
    for (const GoalRule& goal : kGoals) {
        // Only ever sets the flag, so a counter that rose again would not take a met goal back.
        if (goal.need && this->*goal.enabled && this->*goal.need <= 0) this->*goal.met = true;
    }
    // Comes last, so that the win is judged by the flags of this same pass.
    keepWinIfWon();
}

bool WinningConditions::asksForAnything() const {
    return (isScoreGame && scoreRequiredWin) || std::ranges::any_of(kGoals, [this](const GoalRule& goal) {
               return this->*goal.enabled && this->*goal.required;
           });
}

// Met goals stay met and the score only grows, so a win once seen is certain. A level that asks for nothing is won
// only by coming to its end.
void WinningConditions::keepWinIfWon() {
    if (isPlayerWon() && (isGameOver || asksForAnything())) gum->keepWin();
}

void WinningConditions::showLimits() {
    if (isTimerGame) {
        // Clamped because the timer may run past the limit between two passes. The text drops the
        // fraction, so 12.9 seconds show as 12.
        const float left = std::max(0.F, TimeGiven - timeKeeper);
        gum->updateTimeLable(left);
        if (timeText) timeText->setNumber(static_cast<int>(left));
    }
    if (isMaxMovesGame && movesText) movesText->setNumber(std::max(0, movesLeft()));
}

void WinningConditions::refreshColourGoal() {
    // The colour goal is worked out afresh on each pass. While the level also has a random monster
    // goal, it cannot be met before that one is.
    collectedAll = !isRandomMonsterGame || randomMonsterNeed <= 0;
    // Pieces beyond a colour's count still hurt the bear.
    float life = 0;
    for (int slot = 0; slot < gm->NumOfActiveType; ++slot) {
        if (numToGet[slot] <= 0) continue;
        const int missing = numToGet[slot] - gm->matchCount[slot];
        if (missing > 0) collectedAll = false;
        // `missing` is negative for a colour with a surplus, which lowers the sum. At 10 points a
        // piece, 3 too many of one colour (-30) cancel 3 still missing of another (+30).
        life += static_cast<float>(missing) * static_cast<float>(gm->pieceKind(PieceKind::Normal).scorePerCube);
    }
    if (!isAttackBearGame) return;
    // The first pass takes the life it has just computed as the full bar, and the exchange makes
    // sure that this happens once.
    if (std::exchange(initBearlife, false)) totalbearlife = life;
    gum->updateBearLife(totalbearlife, life);
    // Overrides the result of the loop: a bear without life ends the colour goal even if some
    // colour is still short.
    if (life <= 0) collectedAll = true;
}

void WinningConditions::collectTreasures() {
    for (const auto [x, y] : treasureGoal) takeArrival(gm->iBoard({x, y}), PieceKind::Treasure);
    // Read after the arrivals have been taken, so that a treasure collected in this pass already
    // counts.
    treasureCollect = allDone(spawnTreasuerType);
}

void WinningConditions::catchArrivedMonsters() {
    for (const auto [x, y] : upMonsterGoal) {
        if (!takeArrival(gm->iBoard({x, y}), PieceKind::MoveUpMonster)) continue;
        // The reason is set before `gameOver` is called. One arrival is enough, whatever the
        // counts still say.
        noMoreType = kMonsterArrived;
        gameOver();
    }
    upMonsterCollectAll = allDone(upMonsterCollected);
}

Routine WinningConditions::routineCheck() {
    const float period = checkSpeed;
    constexpr std::array kChecks{&Rules::checkTime,          &Rules::checkMoves,           &Rules::checkScore,
                                 &Rules::checkShaded,        &Rules::checkNumsOfType,      &Rules::checkTreasures,
                                 &Rules::checkChristmasTree, &Rules::checkUpMonster,       &Rules::checkBoss,
                                 &Rules::checkColorJelly,    &Rules::checkMultiCollectGame};
    while (!isGameOver) {
        for (const auto check : kChecks) {
            // Tested before each check, so that once one of them has ended the level the later
            // ones are skipped. The order of the list therefore decides which ending applies when
            // several are due: time comes before moves, and moves before score.
            if (!isGameOver) (this->*check)();
        }
        co_await seconds(period);
    }
}

// Input reopens between two passes of the checks, and a quick player would get a move that was not allowed.
Routine WinningConditions::watchLastMove() {
    do {
        co_await nextFrame();
        // Not before the move's mechanics are over, since a climbing monster needs `canMove` too.
        if (gm->isMoving() == 2) gm->hold(InputHold::LastMove);
        if (!isGameOver) checkMoves();
    } while (!isGameOver && isOutOfMoves());
    // Reached with the level still running only if moves were gained meanwhile, so input is given
    // back. If the level has ended, the hold stays.
    if (!isGameOver) gm->release(InputHold::LastMove);
}

void WinningConditions::checkTime() {
    if (isOutOfTime()) gameOver();
}

// Until the last move has been played out, it may still pop a balloon and earn more.
void WinningConditions::checkMoves() {
    if (!isOutOfMoves() || !gm->isAtRest()) return;
    // Set before `gameOver`, here and in `checkScore`. Running out of time leaves the flag alone.
    GameOverWithOutSpecial = true;
    gameOver();
}

void WinningConditions::checkScore() {
    // The score has to pass `scoreToReach`, not just equal it. The two other milestones, which
    // `isScoreReached` takes into account, play no part here.
    if (!isScoreGame || !scoreEndsGame || gm->score <= scoreToReach) return;
    GameOverWithOutSpecial = true;
    gameOver();
}

// Ends the level only if it has the goal, lets that goal end it, and the status loop has marked it
// as met.
void WinningConditions::checkGoal(GoalKind kind) {
    const GoalRule& goal = ruleOf(kind);
    if (this->*goal.enabled && this->*goal.endsLevel && this->*goal.met) gameOver();
}

void WinningConditions::checkMultiCollectGame() {
    // Stricter than `isPlayerWon`: an enabled goal keeps the level open even when it is not
    // required.
    const auto isOpen = [this](const GoalRule& goal) { return this->*goal.enabled && !(this->*goal.met); };
    if (isMultiCollectGame && std::ranges::none_of(kGoals, isOpen)) gameOver();
}

}  // namespace crumb
