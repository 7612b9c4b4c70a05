/*
 * Opens a level in the running game and turns its board into checks and touches. openLevel fills
 * levelOverride and leaves the loading to openLevelScene. After that, the functions that need a
 * board or its screen go through runningLevel, which throws when no level is open, so they do not
 * work on one that is gone.
 */
#include "playtest/level_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "level_rules/level_file_manager.h"
#include "level_rules/level_index.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/game_ui_manager.h"
#include "platform/scene/world.h"
#include "player_data/game_data_manager.h"
#include "scenes/level/level_scene.h"

namespace crumb {
namespace {

GameManager& runningLevel() {
    if (!isLevelOpen())
        throw std::runtime_error(fmt::format("no level is open in the scene \"{}\"", world().sceneName()));
    return gm();
}

bool isNumber(const std::string& text) {
    // Nine digits fit an int, so std::stoi in openLevel cannot overflow. A longer number is taken
    // for a file name.
    constexpr size_t kMostDigits = 9;
    return !text.empty() && text.size() <= kMostDigits &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

void openLevel(Driver& game, const std::string& level, bool hexagon) {
    const bool shipped = isNumber(level);
    if (!shipped) levelOverride().level = LevelMapManager::readLevelMapXmlFile(level);
    // A file made by `levels make` keeps the shape of its recipe.
    if (!shipped) hexagon = hexagon || LevelIndex::playsOnHexagons(level);
    // A shipped level gets no override of its shape unless hexagons are asked for. A file gets an
    // explicit shape either way.
    if (hexagon || !shipped) levelOverride().boardType = hexagon ? BoardType::Hexagon : BoardType::Square;
    openLevelScene(game, shipped ? std::stoi(level) : kGuestLevelNumber);
}

void openLevelScene(Driver& game, int number) {
    playerData().setLevelNumber(number);
    game.loadScene("GameScene");
    if (!isLevelOpen()) throw std::runtime_error(fmt::format("level {} is missing or was refused", number));
}

bool isLevelOpen() {
    return ZeltUtils::gm && !gm().node().destroyed();
}

GameUIManager& levelScreen() {
    return static_cast<GameUIManager&>(*runningLevel().gum);
}

Vec2 placeOfCell(Cell cell) {
    const Board* board = runningLevel().findBoard(cell);
    if (!board) throw std::runtime_error(fmt::format("{},{} is not on the board", cell.x, cell.y));
    return Camera::main()->worldToScreen(board->position);
}

bool isBoardReady() {
    const GameManager& level = runningLevel();
    return level.takesInput() && level.canMove() && level.isAtRest();
}

bool hasLevelEnded() {
    const GameUIManager& screen = levelScreen();
    return screen.buyMorePanel->active() || screen.GameWinPanel->active() || screen.GameLosePanel->active();
}

void settle(Driver& game) {
    // An ended level counts too, since its board may not take another swap and the wait would then
    // run out.
    game.waitFor("the board to settle", [] { return isBoardReady() || hasLevelEnded(); });
}

bool isLevelWon() {
    return runningLevel().gameState() == GameState::GameOver && wc().isPlayerWon();
}

void dragPiece(Driver& game, Cell from, Cell to) {
    // Both places are worked out before the touch begins, so a cell off the board throws without a
    // drag left half done.
    game.drag(placeOfCell(from), placeOfCell(to), 1);
}

}  // namespace crumb
