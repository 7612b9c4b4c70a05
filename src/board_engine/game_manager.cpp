// The life of a level: building the board, starting play, the match loop and what follows a move.
#include "board_engine/game_manager.h"

#include <algorithm>
#include <stdexcept>

#include "board_engine/chance.h"
#include "board_engine/visual_manager.h"
#include "board_engine/zelt_relay.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "player_data/commondata.h"

namespace crumb {

constexpr float kAfterMoveSeconds = 0.2F;

void checkCataloguePlace(std::string_view catalogue, int kind, size_t place) {
    if (kind == static_cast<int>(place)) return;
    throw std::logic_error(
        fmt::format("The {} kind numbered {} is registered at place {} of its catalogue", catalogue, kind, place));
}

GameManager::~GameManager() {
    // The next level may have been built already.
    if (ZeltUtils::gm != this) return;
    ZeltUtils::gm = nullptr;
    ZeltUtils::wc = nullptr;
    ZeltUtils::vm = nullptr;
}

void GameManager::onCreate() {
    ZeltUtils::gm = this;
    ZeltUtils::vm = node().get<VisualManager>();
    if (isRandomtype) totalWeight = sumOfWeights(typeWeight, static_cast<int>(typeWeight.size()));
    boxPadding = 1 - paddingPercentage / 100;
    initializeGame();
}

void GameManager::onStart() {
    gatherAfterMoveSteps();
    preGameSetup();
    for (Board* cell : board) cell->init();
    currentPosition_ = node().position();
    currentSize_ = size;
    clearSelection();
}

void GameManager::gatherAfterMoveSteps() {
    afterMoveSteps_.clear();
    for (PieceDefinition* kind : pieceTypes) {
        if (AfterMoveStep* step = kind->afterMoveStep()) afterMoveSteps_.push_back(step);
    }
    for (PanelDefinition* kind : panelTypes) {
        if (AfterMoveStep* step = kind->afterMoveStep()) afterMoveSteps_.push_back(step);
    }
    std::ranges::stable_sort(afterMoveSteps_, {}, &AfterMoveStep::afterMovePlace);
}

void GameManager::preGameSetup() {
    const auto& weights = pieceKind(PieceKind::Normal).weights;
    for (int slot = 0; slot < std::min(kEverydayColours, static_cast<int>(weights.size())); ++slot) {
        if (weights[static_cast<size_t>(slot)] > 0) normalWeights.push_back(slot);
    }
    rules->layOutBoard();
}

void GameManager::StartGame() {
    for (PieceDefinition* kind : pieceTypes) {
        if (EffectCounter* counter = kind->effectCounter()) counter->zero();
    }
    if (gameState() != GameState::GamePending) {
        turn_.start();
        return logInfo("Game already started... cannot start the game again!");
    }
    turn_.start();
    start(updater());
    start(boardCheckLooper());
    detectPossibleMoves();
    ZeltRelay::onGameStart();
}

int GameManager::ranType() const {
    return isRandomtype ? drawWeighted(typeWeight, totalWeight).value_or(0) : anyActiveColour();
}

int GameManager::anyActiveColour() const {
    const int skins = static_cast<int>(pieceKind(PieceKind::Normal).skin.size());
    return playRandom().range(0, std::min(NumOfActiveType, skins - 2));
}

void GameManager::endPlay() {
    turn_.end();
}

void GameManager::resumePlay() {
    turn_.resume();
}

void GameManager::finishPlay() {
    turn_.finish();
}

void GameManager::hold(InputHold reason) {
    turn_.hold(reason);
}

void GameManager::release(InputHold reason) {
    turn_.release(reason);
}

bool GameManager::takesInput() const {
    return !Commondata::pause && !turn_.paused() && gameState() == GameState::GameActive && canSwap() && isSettled() &&
           isMoving() == 0;
}

bool GameManager::isAtRest() const {
    if (!isSettled() || !canSwap() || draggFlag() || isMoving() != 0) return false;
    if (errands_.count() > 0 || hasRunningEffects()) return false;
    return std::ranges::none_of(board, [](const Board* cell) { return cell->isActive || cell->isBusy(); });
}

bool GameManager::hasRunningEffects() const {
    return std::ranges::any_of(pieceTypes, [](PieceDefinition* kind) {
        const EffectCounter* counter = kind->effectCounter();
        return counter && counter->count() > 0;
    });
}

Routine GameManager::boardCheckLooper() {
    while (gameState() != GameState::GameOver) {
        co_await seconds(matchCheckSpeed);
        matchTick();
    }
}

void GameManager::matchTick() {
    // A cell can change without anyone asking for a look at it: a pet converts a piece, a slate turns.
    if (std::ranges::any_of(board, [](const Board* cell) { return cell->isActive && !cell->isFalling; })) {
        settle_.board = false;
    }
    if (!settle_.board || gameState() == GameState::GameFinalizing) boardChecker();
    settle_.checkingBoard = !settle_.board;
    if (settle_.checkingBoard || settle_.checkingGravity) return;

    if (gum->takeFinishedBooster()) turn_.release(InputHold::Booster);
    if (draggFlag()) {
        start(WCPieceAndPanelAction());
    } else if (settle_.gravity) {
        reopenInput();
    }
}

/// Takes two ticks after a move: first the gate, then the search for the next move.
void GameManager::reopenInput() {
    if (rules->holdsInput()) return;
    if (canSwap()) {
        if (isMoving() == 2) turn_.reopen();
        detectPossibleMoves();
    } else if (isMoving() == 2) {
        turn_.openGate();
        notifyBoardHasChanged();
    }
}

Routine GameManager::WCPieceAndPanelAction() {
    // `draggFlag` stays set, so the next tick tries again.
    if (hasRunningEffects() || gameState() == GameState::GameOver) co_return;
    turn_.beginAfterMove();

    // Copied: a step may take longer than a frame, and the board's kinds do not change during a level.
    const std::vector<AfterMoveStep*> steps = afterMoveSteps_;
    for (AfterMoveStep* step : steps) {
        if (!step->actsOnThisBoard()) continue;
        if (step->isAwaited()) {
            co_await step->afterMove();
        } else {
            start(step->afterMove());
        }
    }
    if (rules->bearStrikesBack()) gum->countdonwAttack();

    unsettle();
    co_await seconds(kAfterMoveSeconds);
    // The verdict may have come while the mechanics were at work, and then there is no input to reopen.
    if (gameState() != GameState::GameOver) turn_.endAfterMove();
}

}  // namespace crumb
