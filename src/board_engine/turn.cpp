/*
 * Holds a stage, a small move state and a set of input holds, from which `phase` works out its
 * answer afresh at each call. Transitions test their precondition through `require`, which logs a
 * fault and throws only when that is switched on; otherwise the transition still changes the
 * state. A counted move passes through `countMove`, `beginAfterMove`, `endAfterMove`, `openGate`
 * and `reopen`, in that order. Swaps and swap backs are counted rather than flagged, because
 * several can overlap.
 */
#include "board_engine/turn.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"

namespace crumb {
namespace {

// Indexed by the enum's value, so the order must follow `TurnPhase`. A name left out still
// compiles and leaves an empty one at the end.
constexpr std::array<std::string_view, kTurnPhases> kPhaseNames{"waiting",  "input",  "resolving", "after the move",
                                                                "settling", "ending", "over"};
constexpr std::array<std::string_view, kInputHolds> kHoldNames{"a move",      "a booster",     "a creature",
                                                               "a swap back", "the last move", "the continue offer",
                                                               "a pause",     "a lesson",      "a reshuffle"};

bool throwsOnFault =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

}  // namespace

std::string_view nameOf(TurnPhase phase) {
    return kPhaseNames[static_cast<size_t>(phase)];
}

std::string_view nameOf(InputHold hold) {
    return kHoldNames[static_cast<size_t>(hold)];
}

void setTurnFaultsThrow(bool throws) {
    throwsOnFault = throws;
}

bool turnFaultsThrow() {
    return throwsOnFault;
}

void turnFault(std::string_view transition, TurnPhase from) {
    const std::string message = fmt::format("The turn cannot take '{}' while {}", transition, nameOf(from));
    logError("{}", message);
    if (throwsOnFault) throw std::logic_error(message);
}

// The stage decides first, so a move still being played out while the level ends reads as Ending.
// In active play `draggFlag_` outranks `isMoving_`: `countMove` sets both, which gives Resolving,
// and clearing the flag alone then gives AfterMove.
TurnPhase Turn::phase() const {
    switch (stage_) {
        case GameState::GamePending: return TurnPhase::Waiting;
        case GameState::GameFinalizing: return TurnPhase::Ending;
        case GameState::GameOver: return TurnPhase::Over;
        case GameState::GameActive: break;
    }
    if (draggFlag_) return TurnPhase::Resolving;
    if (isMoving_ == 1) return TurnPhase::AfterMove;
    return isMoving_ == 2 ? TurnPhase::Settling : TurnPhase::Input;
}

bool Turn::canMove() const {
    return stage_ == GameState::GameActive && swapBacks_ == 0 && !holds(InputHold::LastMove);
}

void Turn::require(bool legal, std::string_view transition) const {
    if (!legal) turnFault(transition, phase());
}

void Turn::start() {
    require(stage_ == GameState::GamePending || stage_ == GameState::GameActive, "start");
    if (stage_ == GameState::GamePending) stage_ = GameState::GameActive;
    // The level screen may start play a second time, once its targets have been shown: it only reopens input.
    for (const InputHold hold : {InputHold::Move, InputHold::Booster, InputHold::Creature, InputHold::LastMove}) {
        release(hold);
    }
}

void Turn::end() {
    require(stage_ == GameState::GameActive, "end");
    stage_ = GameState::GameFinalizing;
}

void Turn::resume() {
    require(stage_ == GameState::GameFinalizing, "resume");
    stage_ = GameState::GameActive;
    // `end` can cut in at any point of a move, so this may still be 1 or 2.
    isMoving_ = 0;
    for (const InputHold hold :
         {InputHold::Move, InputHold::Booster, InputHold::Creature, InputHold::LastMove, InputHold::ContinueOffer}) {
        release(hold);
    }
}

void Turn::finish() {
    require(stage_ == GameState::GameFinalizing, "finish");
    stage_ = GameState::GameOver;
    release(InputHold::ContinueOffer);
}

void Turn::beginSwap() {
    require(stage_ == GameState::GameActive, "begin a swap");
    ++swapsUnderWay_;
}

void Turn::endSwap() {
    require(swapsUnderWay_ > 0, "end a swap");
    // Tested again because `require` may only log, and the count must not drop below zero.
    if (swapsUnderWay_ > 0) --swapsUnderWay_;
}

// Sets flags, not a count: a second move counted while the first is played out shares its
// after-move sequence. It is legal during the ending too, where the phase stays Ending.
void Turn::countMove() {
    require(inPlay(), "count a move");
    draggFlag_ = true;
    isMoving_ = 1;
    hold(InputHold::Move);
}

void Turn::beginAfterMove() {
    require(inPlay() && draggFlag_, "begin the after-move sequence");
    draggFlag_ = false;
}

void Turn::endAfterMove() {
    require(inPlay(), "end the after-move sequence");
    isMoving_ = 2;
}

void Turn::openGate() {
    require(inPlay() && isMoving_ == 2, "open the gate");
    release(InputHold::Move);
    release(InputHold::Creature);
}

// `canSwap` fails while the Move or Creature hold is on, so `openGate` has to come first. A
// booster still at work also keeps input shut.
void Turn::reopen() {
    require(inPlay() && isMoving_ == 2 && canSwap(), "reopen input");
    isMoving_ = 0;
}

void Turn::hold(InputHold hold) {
    const bool legal = [&] {
        switch (hold) {
            case InputHold::Booster: return phase() == TurnPhase::Input;
            case InputHold::ContinueOffer: return stage_ == GameState::GameFinalizing;
            case InputHold::Pause: return stage_ != GameState::GameOver;
            // A lesson's tick may come after the verdict; it only keeps the move search off.
            case InputHold::Tutorial: return true;
            default: return inPlay();
        }
    }();
    require(legal, fmt::format("hold for {}", nameOf(hold)));
    // Holds do not nest: holding twice sets the same bit, and a single `release` clears it.
    holds_ |= bit(hold);
}

void Turn::release(InputHold hold) {
    holds_ &= static_cast<std::uint16_t>(~bit(hold));
}

void Turn::holdForCreature() {
    require(inPlay(), "hold for a creature");
    hold(InputHold::Creature);
    // The value 2 lets `openGate` drop the creature's hold and `reopen` follow, though no move was
    // counted.
    isMoving_ = 2;
}

void Turn::beginSwapBack() {
    require(stage_ != GameState::GamePending, "send a swap back");
    ++swapBacks_;
}

void Turn::endSwapBack() {
    require(swapBacks_ > 0, "end a swap back");
    if (swapBacks_ > 0) --swapBacks_;
}

}  // namespace crumb
