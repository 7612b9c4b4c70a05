// The state of a level's turn: where play stands, and what holds input. Only its transitions change it, and each
// is taken from the phases where it makes sense; from any other it is a fault of the caller.
#pragma once

#include <cstdint>
#include <string_view>

#include "board_engine/board_types.h"

namespace crumb {

/// Where play stands.
enum class TurnPhase : std::uint8_t {
    Waiting,    ///< The board is built and dressed; play has not begun.
    Input,      ///< The board takes a swap, once it has settled and nothing holds it.
    Resolving,  ///< A move has been counted; its matches, falls and refills are played out.
    AfterMove,  ///< The mechanics that follow a move are at work.
    Settling,   ///< The move is over; input reopens at the next two looks of the match loop.
    Ending,     ///< The verdict is coming: the board plays itself out, or a continue is offered.
    Over,       ///< The verdict is given.
};
inline constexpr int kTurnPhases = static_cast<int>(TurnPhase::Over) + 1;

/// What keeps the player's hands off the board, whatever the phase.
enum class InputHold : std::uint8_t {
    Move,           ///< The last move, until its after-move sequence is through.
    Booster,        ///< A booster at work.
    Creature,       ///< A creature walks over the board.
    SwapBack,       ///< A swap that made no line is on its way back.
    LastMove,       ///< The move limit is reached.
    ContinueOffer,  ///< The continue offer is open.
    Pause,          ///< The pause panel, or the window minimised.
    Tutorial,       ///< A lesson's step: the move search stays off, so no hint or reshuffle spoils it.
    Reshuffle,      ///< The jar is shaking: the move search stays off.
};
inline constexpr int kInputHolds = static_cast<int>(InputHold::Reshuffle) + 1;

std::string_view nameOf(TurnPhase phase);
std::string_view nameOf(InputHold hold);

/// A transition taken from a phase where it is not legal.
void turnFault(std::string_view transition, TurnPhase from);
/// Whether a fault throws as well as logging: on under the tests and the sanitizers.
void setTurnFaultsThrow(bool throws);
bool turnFaultsThrow();

class Turn {
public:
    TurnPhase phase() const;
    bool holds(InputHold hold) const { return (holds_ & bit(hold)) != 0; }

    // ---- The views that the board and the screens read.
    GameState gameState() const { return stage_; }
    /// `draggedFromHere` accepts swaps.
    bool canMove() const;
    /// The piece trackers and the boosters take input.
    bool canSwap() const {
        return !holds(InputHold::Move) && !holds(InputHold::Booster) && !holds(InputHold::Creature);
    }
    /// 0 idle, 1 a move is being played out, 2 its after-move sequence is over.
    int isMoving() const { return isMoving_; }
    /// A move waits for its after-move sequence.
    bool draggFlag() const { return draggFlag_; }
    /// The move search is locked out: held by a reshuffle and by a lesson.
    bool isCheckingPossibleMoves() const { return holds(InputHold::Tutorial) || holds(InputHold::Reshuffle); }
    bool paused() const { return holds(InputHold::Pause); }

    // ---- The level's stages.
    /// Play begins: Waiting → Input. Again later, it opens every hold of the board's own (a continue).
    void start();
    /// The end sequence begins, from any phase of play.
    void end();
    /// A continue, or moves given back before the verdict: Ending → Input.
    void resume();
    /// The verdict: Ending → Over.
    void finish();

    // ---- A move.
    void beginSwap();
    void endSwap();
    /// A swap that made a line, or a combination: from any phase of play, since a second pair may slide while the
    /// first is played out.
    void countMove();
    /// The after-move sequence begins: Resolving → AfterMove.
    void beginAfterMove();
    /// And is through: AfterMove → Settling.
    void endAfterMove();
    /// The first look after the move: the gate opens.
    void openGate();
    /// The second: Settling → Input.
    void reopen();

    // ---- Holds.
    void hold(InputHold hold);
    void release(InputHold hold);
    void set(InputHold hold, bool on) { on ? this->hold(hold) : release(hold); }
    /// A creature closes input for a frame, and the match loop reopens it as after a move.
    void holdForCreature();
    void beginSwapBack();
    void endSwapBack();

private:
    static constexpr std::uint16_t bit(InputHold hold) {
        return static_cast<std::uint16_t>(1U << static_cast<int>(hold));
    }
    bool inPlay() const { return stage_ == GameState::GameActive || stage_ == GameState::GameFinalizing; }
    void require(bool legal, std::string_view transition) const;

    GameState stage_ = GameState::GamePending;
    int isMoving_ = 0;
    bool draggFlag_ = false;
    int swapsUnderWay_ = 0;  ///< Swaps on their way, which are counted if they make a line.
    int swapBacks_ = 0;
    std::uint16_t holds_ = 0;
};

}  // namespace crumb
