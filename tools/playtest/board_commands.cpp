/*
 * Carries out playtest commands on the running level and reports its state as JSON. A command
 * takes its words from `call.arguments` first and only then acts on the game, while `levelState`
 * just reads the board, the winning conditions and the screen.
 */
#include "playtest/board_commands.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board_engine/board_check.h"
#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/game_ui_manager.h"
#include "player_data/commondata.h"
#include "playtest/bot/bot.h"
#include "playtest/level_play.h"

namespace crumb {
namespace {

using Json = nlohmann::json;

Cell takeCell(Arguments& arguments) {
    const int x = arguments.integer();
    return {x, arguments.integer()};
}

Json cellState(const Board& cell) {
    const bool filled = cell.isFilled();
    return {{"piece", filled ? static_cast<int>(cell.pd()->kind) : -1},
            {"colour", filled ? cell.piece()->slotNum : -1},
            {"panel", static_cast<int>(cell.pnd().kind)},
            {"durability", cell.panel.durability()}};
}

}  // namespace

void levelCommand(Call& call) {
    constexpr std::string_view kHexagon = " hex";
    std::string level = call.arguments.rest();
    const bool hexagon = level.ends_with(kHexagon);
    // In `12 hex` the search starts at index 2, the blank of the suffix, and goes back to the `2`
    // at index 1, so `12` is left. Further blanks go too, and if nothing else precedes the suffix
    // the text becomes empty.
    if (hexagon) level.erase(level.find_last_not_of(' ', level.size() - kHexagon.size()) + 1);
    openLevel(call.game, level, hexagon);
}

void swapCommand(Call& call) {
    const Cell from = takeCell(call.arguments);
    const Cell to = takeCell(call.arguments);
    call.arguments.end();
    dragPiece(call.game, from, to);
}

void dragCommand(Call& call) {
    const std::string node = call.arguments.word();
    const Cell to = takeCell(call.arguments);
    call.arguments.end();
    const Vec2 from = Driver::placeOf(call.game.until(node));
    call.game.drag(from, placeOfCell(to));
}

void settleCommand(Call& call) {
    call.arguments.end();
    settle(call.game);
    // Without a ready board there is nothing to check, and the command ends without an error.
    if (!isBoardReady()) return;
    if (const auto fault = findBoardFault(gm())) throw std::runtime_error(*fault);
}

void botCommand(Call& call) {
    call.arguments.end();
    playLevel(call.game);
}

Json levelState() {
    // Indexed by the value of `gameState()`, so the names must keep the order of that enum.
    constexpr std::array kStateNames{"GamePending", "GameActive", "GameFinalizing", "GameOver"};
    Json columns = Json::array();
    // Indexing past the end of a JSON array fills it with nulls, and `push_back` turns a null into
    // an array, so the columns need no setup.
    for (const Board* cell : gm().board) columns[static_cast<size_t>(cell->arrayRef.x)].push_back(cellState(*cell));
    Json state{{"state", kStateNames[static_cast<size_t>(gm().gameState())]},
               {"paused", Commondata::pause},
               {"score", gm().score},
               {"moves", gm().moves},
               {"stars", levelScreen().starStatus},
               {"won", isLevelWon()},
               {"cells", std::move(columns)}};
    // Present in timed levels only, and held at 0 once `timeKeeper` has passed `TimeGiven`.
    if (wc().isTimerGame) state["seconds_left"] = std::max(0.F, wc().TimeGiven - wc().timeKeeper);
    return state;
}

}  // namespace crumb
