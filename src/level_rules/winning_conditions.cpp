/*
 * Prepares the level and sets play going. `onStart` hides the labels of limits that are not in
 * use, builds the goal displays, and starts the status and check routines, which run beside play.
 * `startThisGame` follows at once if the level asks for it, and otherwise waits for a later call.
 * From then on `timer` counts seconds into `timeKeeper`, while `onMoveCounted` starts the watch
 * over the last move once no moves are left.
 */
#include "level_rules/winning_conditions.h"

#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/board_layout.h"
#include "platform/core/log.h"

namespace crumb {
namespace {

constexpr float kExitMarkerLift = 0.9F;
constexpr float kGoalColourSize = 2.5F;
constexpr float kGoalColourPitch = 3;

void hideUnless(bool used, const Ref<Label>& caption, const Ref<Label>& value) {
    for (const Ref<Label>& label : {caption, value}) {
        if (label && !used) label->node().setActive(false);
    }
}

}  // namespace

void WinningConditions::onCreate() {
    ZeltUtils::wc = this;
}

void WinningConditions::onDestroy() {
    // Clears the shared pointer only while it still names this object, so that destroying an old
    // level does not cut off a newer one that has registered itself.
    if (ZeltUtils::wc == this) ZeltUtils::wc = nullptr;
}

void WinningConditions::layOutBoard() {
    bl->setupGamePanels();
    bl->setupGamePieces();
}

void WinningConditions::onStart() {
    gum = gm->gum;
    hideUnusedLabels();
    if (isGetTypesGame) setUpTypes();
    CreateConveyBoard();
    SetTeasureGoal();
    start(updateStatus());
    startRoutineCheck();
    if (startGameImmediately) startThisGame();
    if (isBossGame) createBossPanel();
    // Snow panels on the board are enough to need this, even when freeing the monsters is not the
    // level's goal.
    if (isSnowMonsterGame || !SnowPanelList.empty()) createSnowMonsterPanel();
}

void WinningConditions::startThisGame() {
    // A second running timer would count every second twice. One started after a continue carries
    // on from the old `timeKeeper`, which `timer` does not reset.
    if (isTimerGame && !timer_.running()) timer_ = start(timer());
    gm->StartGame();
    UpdateUICountLabel();
}

void WinningConditions::startRoutineCheck() {
    // The earlier routine is stopped first, so that two sets of checks do not run side by side.
    checks_.stop();
    checks_ = start(routineCheck());
}

Routine WinningConditions::timer() {
    while (!isGameOver) {
        // Counts before it waits: from 0, the value is 1 at once and 2 a second later.
        ++timeKeeper;
        co_await seconds(1);
    }
}

void lookForLines(Board& cell) {
    // Should the cell be busy now, the match scan catches up on it.
    cell.isActive = true;
    if (cell.isFilled() && !cell.isFalling) PieceDefinition::checkPattern(cell.arrayRef, PieceKind::Normal);
}

int WinningConditions::movesLeft() const {
    return allowedMoves - gm->moves;
}

void WinningConditions::onMoveCounted() {
    isDestroyChoc = false;
    if (isOutOfMoves()) start(watchLastMove());
}

void WinningConditions::hideUnusedLabels() {
    hideUnless(isTimerGame, timeLabel, timeText);
    hideUnless(isMaxMovesGame, movesLabel, movesText);
    hideUnless(isTreasureGame, treasureLabel, treasureText);
}

void WinningConditions::setUpTypes() {
    if (!placeholderPanel) {
        logError("Placeholder panel missing for types... unable to create.Check winning conditions script again!");
        return;
    }
    for (int slot = 0; slot < gm->NumOfActiveType; ++slot) {
        if (numToGet[slot] <= 0) continue;
        showGoalColour(slot, static_cast<int>(gm->slotList.size()));
        gm->slotList.push_back(slot);
    }
}

void WinningConditions::showGoalColour(int slot, int line) {
    const float y = -kGoalColourPitch * static_cast<float>(line + 1);
    if (const Template* skin = gm->pieceKind(PieceKind::Normal).getSkin(slot)) {
        Node& icon = skin->instantiate(*placeholderPanel);
        const Vec2 bounds = ZeltUtils::findObjectBounds(icon);
        // Fits the longer side to 2.5 units: an icon of 5 by 2 is scaled by 0.5. The tiny lower
        // bound prevents a division by zero when the icon has no size.
        icon.at(1, y).scaled(kGoalColourSize / std::max({bounds.x, bounds.y, 1e-7F}));
    }
    if (textHolder) desc[slot] = textHolder.instantiate(*placeholderPanel).at(5, y).get<Label>();
}

void WinningConditions::SetTeasureGoal() {
    if (!isTreasureGame || !TeasureGoalMack) return;
    for (const auto [x, y] : treasureGoal) {
        // A goal's y is one above the row it marks: y 1 puts the marker on row 0, and y 0 would
        // ask for row -1.
        if (y <= 0) continue;
        const Vec3 place = gm->iBoard({x, y - 1}).position + Vec3{0, kExitMarkerLift, 0};
        ZeltUtils::autoScale(TeasureGoalMack.instantiate(node(), place));
    }
}

}  // namespace crumb
