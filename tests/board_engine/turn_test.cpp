// The turn: every phase against every event, and what holds input.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "board_engine/turn.h"
#include "support/logged.h"

namespace crumb {
namespace {

// Holds the rules of a turn as a table and checks it cell by cell. Each event is applied to a
// fresh turn in each phase, and must either lead to the listed phase or raise a fault. Further
// tests cover what the table leaves out: which holds close which input, and how faults are
// reported. The order of the phases here fixes the meaning of the table's columns, so the two must
// change together.
constexpr std::array kPhases{TurnPhase::Waiting,  TurnPhase::Input,  TurnPhase::Resolving, TurnPhase::AfterMove,
                             TurnPhase::Settling, TurnPhase::Ending, TurnPhase::Over};

/// A turn brought to the phase by the transitions that the game takes.
Turn inPhase(TurnPhase phase) {
    Turn turn;
    // Waiting is the state of a new turn, so it has to be returned before start moves it on.
    if (phase == TurnPhase::Waiting) return turn;
    turn.start();
    // The cases repeat the earlier steps because each phase is reached through the one before:
    // Settling needs a counted move, then the start and the end of its mechanics.
    switch (phase) {
        case TurnPhase::Resolving: turn.countMove(); break;
        case TurnPhase::AfterMove:
            turn.countMove();
            turn.beginAfterMove();
            break;
        case TurnPhase::Settling:
            turn.countMove();
            turn.beginAfterMove();
            turn.endAfterMove();
            break;
        case TurnPhase::Ending: turn.end(); break;
        case TurnPhase::Over:
            turn.end();
            turn.finish();
            break;
        // Input needs nothing more, as start has already led there.
        default: break;
    }
    return turn;
}

// One row of the table. The array takes its length from kPhases, but a row with too few entries
// would still compile, and its missing ones would read as faults.
struct Event {
    const char* name;
    std::function<void(Turn&)> take;
    /// By phase, in the order of `kPhases`: where the turn goes, or nothing where the event is a fault.
    std::array<std::optional<TurnPhase>, kPhases.size()> next;
};

using enum TurnPhase;
// Stands for an empty optional, so that a fault is a visible entry in the rows.
constexpr std::nullopt_t kFault = std::nullopt;

// Read a row against the phases from Waiting to Over. A swap that makes a line is a fault in the
// first and last, starts Resolving from Input, and brings AfterMove and Settling back to
// Resolving. While Ending it is accepted but the phase stays, so the end is not undone.
const std::vector<Event> kEvents{
    {"a swap", [](Turn& turn) { turn.beginSwap(); }, {kFault, Input, Resolving, AfterMove, Settling, kFault, kFault}},
    {"a second swap during a slide",
     [](Turn& turn) {
         // Two swaps may slide at once, so the second call must be taken as quietly as the first.
         turn.beginSwap();
         turn.beginSwap();
     },
     {kFault, Input, Resolving, AfterMove, Settling, kFault, kFault}},
    // A time limit may run out while a swap slides: the swap still counts, and the board plays it out.
    {"a swap makes a line",
     [](Turn& turn) { turn.countMove(); },
     {kFault, Resolving, Resolving, Resolving, Resolving, Ending, kFault}},
    {"the last move",
     [](Turn& turn) {
         // The move is counted before the hold goes on, and the hold does not alter the phase, so
         // this row equals the one above.
         turn.countMove();
         turn.hold(InputHold::LastMove);
     },
     {kFault, Resolving, Resolving, Resolving, Resolving, Ending, kFault}},
    {"the move's lines are played out",
     [](Turn& turn) { turn.beginAfterMove(); },
     {kFault, kFault, AfterMove, kFault, kFault, kFault, kFault}},
    // A continue zeroes the move's state while its mechanics may still be at work.
    {"the mechanics after the move are through",
     [](Turn& turn) { turn.endAfterMove(); },
     {kFault, Settling, Resolving, Settling, Settling, Ending, kFault}},
    {"the board settles",
     [](Turn& turn) {
         // Both calls make up one event, and in phases other than Settling the pair must raise a
         // fault.
         turn.openGate();
         turn.reopen();
     },
     {kFault, kFault, kFault, kFault, Input, kFault, kFault}},
    {"a goal is met", [](Turn& turn) { turn.end(); }, {kFault, Ending, Ending, Ending, Ending, kFault, kFault}},
    {"a continue is bought",
     [](Turn& turn) { turn.resume(); },
     {kFault, kFault, kFault, kFault, kFault, Input, kFault}},
    {"the verdict", [](Turn& turn) { turn.finish(); }, {kFault, kFault, kFault, kFault, kFault, Over, kFault}},
    {"a booster",
     [](Turn& turn) { turn.hold(InputHold::Booster); },
     {kFault, Input, kFault, kFault, kFault, kFault, kFault}},
    {"a tutorial step",
     [](Turn& turn) { turn.hold(InputHold::Tutorial); },
     {Waiting, Input, Resolving, AfterMove, Settling, Ending, Over}},
    {"a pause, or minimising",
     [](Turn& turn) { turn.hold(InputHold::Pause); },
     {Waiting, Input, Resolving, AfterMove, Settling, Ending, kFault}},
    {"the continue offer",
     [](Turn& turn) { turn.hold(InputHold::ContinueOffer); },
     {kFault, kFault, kFault, kFault, kFault, Ending, kFault}},
    {"a creature's step",
     [](Turn& turn) { turn.holdForCreature(); },
     {kFault, Settling, Resolving, Settling, Settling, Ending, kFault}},
    {"play starts", [](Turn& turn) { turn.start(); }, {Input, Input, Resolving, AfterMove, Settling, kFault, kFault}},
};

class TurnTable : public testing::Test {
protected:
    // The table recognises a fault by its exception, so throwing is switched on before each test.
    // The switch lies outside Turn and applies to turns made later as well.
    void SetUp() override { setTurnFaultsThrow(true); }
    // Collects what is logged while a test runs, and is compared with the expected message at the
    // end.
    Logged log_;
};

TEST_F(TurnTable, EveryPhaseTakesEveryEventOrFailsLoudly) {
    for (const Event& event : kEvents) {
        for (size_t column = 0; column < kPhases.size(); ++column) {
            // A new turn for each cell keeps holds and counts left by one event from reaching the
            // next.
            Turn turn = inPhase(kPhases[column]);
            // Makes sure that the starting phase is right, as otherwise a wrong step in inPhase
            // would look like a wrong entry in the table.
            ASSERT_EQ(turn.phase(), kPhases[column]);
            const std::string where = std::string{event.name} + " while " + std::string{nameOf(kPhases[column])};
            // An entry with a phase must be taken without an exception and end there. An empty one
            // must throw.
            if (const std::optional<TurnPhase> next = event.next[column]) {
                EXPECT_NO_THROW(event.take(turn)) << where;
                EXPECT_EQ(turn.phase(), *next) << where << ", went to " << nameOf(turn.phase());
            } else {
                EXPECT_THROW(event.take(turn), std::logic_error) << where;
            }
        }
    }
}

TEST_F(TurnTable, HoldsCloseWhatTheyHoldAndOnlyThat) {
    Turn turn = inPhase(Input);
    EXPECT_TRUE(turn.canMove() && turn.canSwap());
    // These two close swapping but leave moving open, while LastMove below does the reverse. Each
    // is released again so that the holds are seen one at a time.
    for (const InputHold swaps : {InputHold::Booster, InputHold::Creature}) {
        turn.set(swaps, true);
        EXPECT_TRUE(turn.canMove() && !turn.canSwap()) << nameOf(swaps);
        turn.release(swaps);
    }
    turn = inPhase(Input);
    turn.hold(InputHold::LastMove);
    EXPECT_FALSE(turn.canMove());
    EXPECT_TRUE(turn.canSwap());
    turn.release(InputHold::LastMove);

    // Two swaps that go back: input stays closed until both are home.
    turn.beginSwapBack();
    // The swaps on their way back are counted, not flagged: after two begins, one end leaves input
    // closed and the second opens it.
    turn.beginSwapBack();
    turn.endSwapBack();
    EXPECT_FALSE(turn.canMove());
    turn.endSwapBack();
    EXPECT_TRUE(turn.canMove());

    // The lesson and the jar each hold the move search, and neither lets go of the other's hold.
    turn.hold(InputHold::Tutorial);
    turn.hold(InputHold::Reshuffle);
    turn.release(InputHold::Reshuffle);
    // The reshuffle has let go, but the lesson still holds the search. With one shared flag this
    // would already be false.
    EXPECT_TRUE(turn.isCheckingPossibleMoves());
    turn.release(InputHold::Tutorial);
    EXPECT_FALSE(turn.isCheckingPossibleMoves());
}

TEST_F(TurnTable, AContinueOpensWhatTheEndClosed) {
    Turn turn = inPhase(Settling);
    // Two holds are left on by the time of resume, LastMove from before the end and ContinueOffer
    // from after it, and both must be gone for input to open.
    turn.hold(InputHold::LastMove);
    turn.end();
    turn.hold(InputHold::ContinueOffer);
    EXPECT_FALSE(turn.canMove());
    turn.resume();
    EXPECT_EQ(turn.phase(), Input);
    EXPECT_TRUE(turn.canMove() && turn.canSwap());
    EXPECT_FALSE(turn.holds(InputHold::ContinueOffer));
}

TEST_F(TurnTable, AFaultIsLoggedAndOnlyThrownWhenAsked) {
    // Undoes what SetUp switched on, so that the first call only logs. The message names both the
    // refused step and the phase, and throwing is then turned on again for the second call.
    setTurnFaultsThrow(false);
    Turn turn;
    EXPECT_NO_THROW(turn.finish());
    EXPECT_EQ(log_.text(), "The turn cannot take 'finish' while waiting\n");
    setTurnFaultsThrow(true);
    EXPECT_THROW(turn.finish(), std::logic_error);
}

}  // namespace
}  // namespace crumb
