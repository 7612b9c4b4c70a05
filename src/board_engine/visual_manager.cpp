/*
 * Hands the combo text to the level, then rewrites the score and moves every `gameUpdateSpeed`
 * seconds until the game is over.
 */
#include "board_engine/visual_manager.h"

#include "board_engine/game_manager.h"

namespace crumb {

void VisualManager::onStart() {
    SyncReferences();
    start(GUIUpdate());
}

void VisualManager::SyncReferences() const {
    if (comboTxtObject) gm().comboScript = comboTxtObject;
}

void VisualManager::txtUpdate() {
    if (scoreTxtObject) scoreTxtObject->setNumber(gm().score);
    if (movesTxtObject) movesTxtObject->setNumber(gm().moves);
}

Routine VisualManager::GUIUpdate() {
    // Read once, so a later change of speed does not reach a running loop.
    const float period = gm().gameUpdateSpeed;
    while (gm().gameState() != GameState::GameOver) {
        txtUpdate();
        co_await seconds(period);
    }
}

}  // namespace crumb
