/*
 * Carries board events to the kinds through pointers to member functions: `tellCells` goes over
 * the cells and `tellWalls` over the walls, so a new event needs only one more pair of calls.
 * Stabilizing ends the combo first, so the kinds that hear of it find `currentCombo` at 0.
 */
#include "board_engine/zelt_relay.h"

#include "board_engine/game_manager.h"

namespace crumb {
namespace {

void tellWalls(void (SubPanelDefinition::*event)(SubBoardPanel&)) {
    for (SubBoardPanel& wall : gm().allWalls()) {
        if (wall.spnd()) (wall.spnd()->*event)(wall);
    }
}

void tellCells(void (PieceDefinition::*pieceEvent)(Board&), void (PanelDefinition::*panelEvent)(BoardPanel&)) {
    for (Board* cell : gm().board) {
        // An empty cell has no piece to tell, but its panel still hears the event.
        if (cell->isFilled()) (cell->pd()->*pieceEvent)(*cell);
        (cell->pnd().*panelEvent)(cell->panel);
    }
}

void cheer(animType banner, AudioPlayer::customAudio& first, AudioPlayer::customAudio& second) {
    effects().doAnim(banner, {0, 0});
    first.play();
    second.play();
}

}  // namespace

void ZeltRelay::onGameStart() {
    for (Board* cell : gm().board) cell->onGameStart();
    tellWalls(&SubPanelDefinition::onGameStart);
}

void ZeltRelay::onPlayerMove() {
    tellCells(&PieceDefinition::onPlayerMove, &PanelDefinition::onPlayerMove);
    tellWalls(&SubPanelDefinition::onPlayerMove);
}

void ZeltRelay::onBoardStabilize() {
    onComboEnd();
    tellCells(&PieceDefinition::onBoardStabilize, &PanelDefinition::onBoardStabilize);
    tellWalls(&SubPanelDefinition::onBoardStabilize);
}

void ZeltRelay::onComboEnd() {
    // Read and cleared in one step, so a second call finds 0 and stays silent. The limits are
    // tested from the top down: 9 misses 10 and gets the banner for 8, while 3 gets none.
    const int combo = std::exchange(gm().currentCombo, 0);
    if (combo >= 10) {
        cheer(animType::COMBOAMAZING, sounds().girl_combo, sounds().comboHighestFx);
    } else if (combo >= 8) {
        cheer(animType::COMBOEXCELLENT, sounds().comboHighFx, sounds().girl_combo);
    } else if (combo >= 6) {
        cheer(animType::COMBOGREAT, sounds().comboMidFx, sounds().girl_combo);
    } else if (combo >= 4) {
        cheer(animType::COMBONICE, sounds().comboLowFx, sounds().girl_combo);
    }
}

void ZeltRelay::onPieceClick(Cell cell) {
    const Board& board = gm().iBoard(cell);
    if (board.isFilled()) board.pd()->onPieceClicked(*board.piece());
    // A piece click includes the panel click; a caller that made both would tell the panel twice.
    onPanelClick(cell);
}

void ZeltRelay::onPanelClick(Cell cell) {
    BoardPanel& panel = gm().iBoard(cell).panel;
    panel.pnd().onPanelClicked(panel);
}

}  // namespace crumb
