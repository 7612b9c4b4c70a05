// The match scan, and the scores and splashes of the lines it finds.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/lines.h"

namespace crumb {

constexpr float kFlyUpStepSeconds = 0.2F;

namespace {

/// Offers the lines through the active, or else the inactive, cells to the kinds. True when one was claimed.
bool claimLines(const GameManager& gm, bool active) {
    std::vector<Cell> origins;
    for (Board* cell : gm.board) {
        if (cell->isActive == active && standsInLine(*cell)) origins.push_back(cell->arrayRef);
    }
    bool claimed = false;
    // Later kinds first, each over the whole board, so that the best special gets the shape.
    for (auto kind = gm.pieceTypes.rbegin(); kind != gm.pieceTypes.rend(); ++kind) {
        for (const Cell origin : origins) claimed |= !PieceDefinition::checkPattern(origin, (*kind)->kind);
    }
    return claimed;
}

}  // namespace

void GameManager::boardChecker() {
    const auto isPending = [](const Board* cell) {
        return cell->piece()->markedForDestroy || (cell->isFilled() && cell->isFalling && cell->isActive);
    };
    // The last look is for lines that a special's lock hid from the scan that saw their cells change.
    settle_.board = !claimLines(*this, true) && std::ranges::none_of(board, isPending) && !claimLines(*this, false);
    if (!settle_.board) return;
    for (Board* cell : board) cell->isActive = false;
}

bool GameManager::validateMatch(PieceKind checkNum, Cell origin, const MatchLines& lines) {
    PieceDefinition& kind = pieceKind(checkNum);
    if (!kind.matchConditions(origin, lines)) return true;

    increaseCombo();
    increaseScore(kind.scorePerCube, origin);
    splashFromHere(origin);
    for (const auto* line : lines.all()) {
        float wait = 0;
        for (Board* cell : *line) {
            wait += kFlyUpStepSeconds;
            cell->destroyBox(wait);
            splashFromHere(cell->arrayRef);
            increaseScore(kind.scorePerCube, cell->arrayRef);
        }
    }
    settle_.gravity = false;
    return false;
}

void GameManager::increaseCombo() {
    ++currentCombo;
    if (currentCombo > 1 && comboScript) gum->restartComboDisplay(currentCombo);
    maxCombo = std::max(maxCombo, currentCombo);
}

void GameManager::increaseScore(int num, Cell cell) {
    // Truncated, so 50 points at combo 8 make 114.
    const int points = currentCombo > 0 ? static_cast<int>((currentCombo / 10.0 + 1.5) * num) : num;
    if (const auto& label = iBoard(cell).scoreHUD) label->display(points);
    score += points;
    gum->updateScoreLable(score);
}

void GameManager::splashFromHere(Cell cell) {
    Board& source = iBoard(cell);
    for (SubBoardPanel* wall : source.allSubPanels) {
        if (wall->gotHit()) wall->activateMasters();
    }
    for (Board* neighbour : source.allNeighbourBoards) {
        if (neighbour->panel.is(PanelKind::ColorJelly)) {
            neighbour->SplashDamage(source);
        } else {
            neighbour->SplashDamage();
        }
    }
}

void GameManager::playPieceEffect(Cell cell) {
    const int slot = iBoard(cell).piece()->slotNum;
    if (slot < 0 || slot >= kEverydayColours) return;
    animScript->doAnim(static_cast<animType>(static_cast<int>(animType::LANSE) + slot), cell);
}

}  // namespace crumb
