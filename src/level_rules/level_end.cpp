// The end sequence: the board plays itself out, a win is celebrated, and the screen is given the verdict.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "platform/core/game_time.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

constexpr float kOpeningSeconds = 1;
constexpr float kTargetCompleteSeconds = 3;
constexpr float kRestPollSeconds = 0.2F;
constexpr float kTimeConversionSeconds = 0.5F;
constexpr float kMoveConversionSeconds = 0.2F;
constexpr float kQuickFiringSeconds = 0.15F;
constexpr float kResultSeconds = 0.1F;

// Coins are fired like specials, and what is fired can be replaced by more coins and specials without end.
// So, counted from the first firing, the celebration first hurries and drops no more coins, and then stops.
constexpr double kPatientSeconds = 10;
constexpr double kMostFiringSeconds = 20;

bool hasPassed(const std::optional<double>& since, double duration) {
    return since && gameTime().now - *since >= duration;
}

}  // namespace

void WinningConditions::gameOver() {
    if (isGameOver) return;
    // A level can be over before it has begun, and only a board whose loops run ever comes to rest.
    if (gm->gameState() == GameState::GamePending) gm->StartGame();
    isBuy = 0;
    sounds().gameOverSoundFx.play();
    gm->endPlay();
    isGameOver = true;
    keepWinIfWon();
    ending_ = start(endSequence());
}

void WinningConditions::giveUpOnBoard() {
    isBoardStuck = true;
    gameOver();
}

Routine WinningConditions::endSequence() {
    co_await seconds(kOpeningSeconds);
    co_await awaitRest();
    const bool firesSpecials = popSpecialsBeforeEnd && !GameOverWithOutSpecial;
    if (specialTheLeftovers && isPlayerWon()) {
        gum->showTargetComplete();
        co_await seconds(kTargetCompleteSeconds);
        co_await spendLeftovers();
        if (firesSpecials && isMaxMovesGame) co_await fireQuickly();
    }
    if (firesSpecials && isPlayerWon()) co_await fireOneByOne();
    co_await awaitRest();

    if (const std::optional<StopReason> reason = reasonForOffer()) {
        noMoreType = *reason;
        gum->showBuyMorePanel(*reason);
    } else {
        co_await seconds(kResultSeconds);
        noBuyMoves();
    }
}

bool WinningConditions::isBoardAtRest() const {
    return gm->isAtRest() && releasesUnderWay_ == 0;
}

// Ends with the met flags up to date. Refreshing them can itself stir the board, by collecting a treasure.
Routine WinningConditions::awaitRest() {
    while (true) {
        if (isBoardAtRest()) refreshStatus();
        if (isBoardAtRest()) co_return;
        co_await seconds(kRestPollSeconds);
    }
}

Routine WinningConditions::spendLeftovers() {
    while (isTimerGame && convertTime()) co_await seconds(kTimeConversionSeconds);
    while (isMaxMovesGame && convertMoves()) co_await seconds(kMoveConversionSeconds);
}

bool WinningConditions::convertTime() {
    if (TimeGiven - timeKeeper < 1) return false;
    randomSpecialABoard();
    timeKeeper += secondsPerSpecial;
    return true;
}

bool WinningConditions::convertMoves() {
    if (movesLeft() <= 0) return false;
    randomSpecialABoard();
    allowedMoves -= movesPerSpecial;
    gum->updateMovedLable(std::max(0, movesLeft()));
    return true;
}

Routine WinningConditions::fireQuickly() {
    while (hasRemainingSpecials()) {
        popASpecialPiece();
        co_await seconds(kQuickFiringSeconds);
    }
}

Routine WinningConditions::fireOneByOne() {
    const float refillStep = gm->gameUpdateSpeed + (gm->delayedGravity ? gm->gravityDelayTime : 0);
    co_await awaitRest();
    while (hasRemainingSpecials()) {
        popASpecialPiece();
        co_await seconds(1.5F * refillStep);
        if (hasPassed(firstFiring_, kPatientSeconds)) co_await fireQuickly();
        co_await awaitRest();
    }
}

bool WinningConditions::hasRemainingSpecials() {
    specialLeftOvers_.clear();
    if (hasPassed(firstFiring_, kMostFiringSeconds)) return false;
    for (Board* cell : gm->board) {
        const PieceDefinition* kind = cell->pd();
        const bool fires = kind && kind->kind != PieceKind::Normal && kind->isDestructible && !kind->ignorePopSpecial;
        if (fires) specialLeftOvers_.push_back(cell);
    }
    return !specialLeftOvers_.empty();
}

void WinningConditions::popASpecialPiece() {
    if (!firstFiring_) firstFiring_ = gameTime().now;
    if (hasPassed(firstFiring_, kPatientSeconds)) CanDropCoin = false;
    playRandom().pick(specialLeftOvers_)->forceDestroyBox();
    gm->unsettle();
}

// A continue adds no time, so none is offered once the time is up; nor does it mend a board that has no move.
std::optional<StopReason> WinningConditions::reasonForOffer() const {
    if (isPlayerWon() || isOutOfTime() || isBoardStuck) return std::nullopt;
    if (noMoreType == kCountdownRanOut) return kCountdownRanOut;
    if (isOutOfMoves()) return kNoMoreMoves;
    if (noMoreType == kMonsterArrived) return kMonsterArrived;
    return std::nullopt;
}

void WinningConditions::noBuyMoves() {
    gm->finishPlay();
    validateWinLose();
}

void WinningConditions::resumePlay() {
    ending_.stop();
    isGameOver = false;
    gm->resumePlay();
    startThisGame();
    startRoutineCheck();
    // The board was searched before the verdict, and a hint or a reshuffle may have been due since.
    gm->notifyBoardHasChanged();
}

// Moves given back before the verdict, by a pet's skill, bring play back if the level was ending for want of them;
// only a level with no move left is offered a continue.
void WinningConditions::giveMovesBack(int count) {
    gm->moves -= count;
    gum->updateMovedLable(std::max(0, movesLeft()));
    if (!isGameOver || gm->phase() != TurnPhase::Ending || movesLeft() <= 0) return;
    if (isPlayerWon() || isOutOfTime() || isBoardStuck || noMoreType != kNoMoreMoves) return;
    gum->withdrawBuyMorePanel();
    resumePlay();
}

void WinningConditions::validateWinLose() {
    // The stars follow the score label, and a goal item may have been counted after the last score.
    gum->updateScoreLable(gm->score);
    gum->showWinOrLose(isPlayerWon(), gm->score);
}

}  // namespace crumb
