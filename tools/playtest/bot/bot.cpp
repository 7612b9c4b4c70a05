/*
 * Plays the running level by turns until it has ended: let the board settle, think, check the
 * board's rules, then drag either the tutorial's swap or the one from chooseSwap. Each drag is
 * verified through the game's own move counter. Whatever goes wrong leaves as an exception, so a
 * normal return means that a result was reached.
 */
#include "playtest/bot/bot.h"

#include <fmt/format.h>

#include "board_engine/board_check.h"
#include "board_engine/game_manager.h"
#include "board_engine/zelt_utils.h"
#include "level_screen/game_ui_manager.h"
#include "platform/core/game_time.h"
#include "player_data/game_data_manager.h"
#include "player_data/guide_type_data.h"
#include "playtest/bot/choice.h"
#include "playtest/level_play.h"

namespace crumb {
namespace {

/// A level without a limit would otherwise be played for ever.
constexpr int kMostMoves = 2000;

void makeMove(Driver& game, Swap swap, std::string_view whose) {
    const int movesBefore = gm().moves;
    dragPiece(game, swap.from, swap.to);
    // Not a fault when the clock ran out, or the board came alive, under the finger.
    const bool interrupted = !gm().takesInput();
    // The counter is compared only after the swap animation and a tenth of a second more, so that
    // an accepted move has had time to count.
    game.wait(gm().gemSwitchSpeed + 0.1F);
    if (gm().moves != movesBefore || interrupted || gm().gameState() != GameState::GameActive) return;
    throw std::runtime_error(fmt::format("the {} swap of {},{} with {},{} made no match or combination", whose,
                                         swap.from.x, swap.from.y, swap.to.x, swap.to.y));
}

/// False while the tutorial is between two steps.
bool followTutorial(Driver& game) {
    const GuideStep* step = GuideTypeData::step(Guidedata::current_level, Guidedata::current_guide_level);
    // The tutorial takes the search lock when it shows its first step.
    const bool shown = gm().isCheckingPossibleMoves() && !Guidedata::guide_state_waiting &&
                       !Guidedata::guide_state_wait && !Guidedata::guide_change_nextstate;
    // Returning false makes playLevel settle and try again, without counting this as a turn.
    if (!step || !shown) return false;
    if (const auto& swap = step->swap) {
        makeMove(game, {{swap->a.x, swap->a.y}, {swap->b.x, swap->b.y}}, "guided");
    } else {
        game.tap("ShowNextGuide");
    }
    return true;
}

/// False when there was nothing to do yet.
bool takeTurn(Driver& game, float thinkingSeconds, PlayedLevel& played) {
    game.wait(thinkingSeconds);
    // Asked after the wait, because the board may have changed while the bot was thinking.
    if (!isBoardReady()) return false;
    if (const auto fault = findBoardFault(gm())) throw std::runtime_error(*fault);
    if (Guidedata::guide_state) return followTutorial(game);
    float value = 0;
    const auto swap = chooseSwap(&value);
    if (gm().moves == 0) played.firstSwapValue = value;
    if (swap) makeMove(game, *swap, "chosen");
    return swap.has_value();
}

}  // namespace

PlayedLevel playLevel(Driver& game, float thinkingSeconds) {
    double lastTurn = gameTime().realNow;
    PlayedLevel played;
    // Settling before each test of the end means that a cascade which finishes the level is seen
    // before another turn starts.
    for (settle(game); !hasLevelEnded(); settle(game)) {
        // Read anew each round, since the allowance can grow during play. Outside GameActive the
        // last value is kept.
        if (gm().gameState() == GameState::GameActive && wc().isMaxMovesGame) played.allowedMoves = wc().allowedMoves;
        if (takeTurn(game, thinkingSeconds, played)) lastTurn = gameTime().realNow;
        // Measured from the last successful turn, so a long level is fine as long as turns keep
        // coming.
        if (gameTime().realNow - lastTurn > Driver::kPatience) throw std::runtime_error("the board offers no move");
        if (gm().moves > kMostMoves) throw std::runtime_error("the level does not end");
    }
    if (levelScreen().buyMorePanel->active()) {
        game.tap("buyMoreCanel");
        // Refusing the offer does not end the level at once; the caller needs the final state.
        game.waitFor("the result", [] { return gm().gameState() == GameState::GameOver && hasLevelEnded(); });
    }
    return played;
}

void skipTutorials() {
    playerData().ChangeGuideLevelgameL(kLevelCount);
}

}  // namespace crumb
