/*
 * Dresses each level button by comparing its level with the player's frontier, and draws the saved
 * stars under it. The same dressing serves the start of the scene and a later change of progress.
 * A press passes the level and lives checks before it stores the chosen level and opens the play
 * popup.
 */
#include "map_scene/level_map/button_sprite.h"

#include "map_scene/panels/panel_play.h"
#include "platform/scene/world.h"
#include "player_data/commondata.h"
#include "player_data/game_data.h"
#include "player_data/game_data_manager.h"

namespace crumb {

void ScoreStarFromMemory::ShowStar() {
    // The parent's name must begin with a number, or stoi throws.
    const int level = std::stoi(node().parent()->name);
    const int stars = playerData().getLevelStars(level);
    // A level beyond the frontier, or a star count out of range, leaves the sprites untouched.
    if (level > playerData().getCurrentLevelNum() || stars < 0 || stars > kMaxStars) return;
    stars_1->sprite = stars >= 1 ? fullStar : emptyStar;
    stars_2->sprite = stars >= 2 ? fullStar : emptyStar;
    stars_3->sprite = stars >= 3 ? fullStar : emptyStar;
}

void ButtonSprite::onStart() {
    dress(GameData::IsTest);
}

void ButtonSprite::SyncButton() {
    // Locked levels look locked after a sync, even in test mode.
    dress(false);
    node().getInChildren<ScoreStarFromMemory>()->ShowStar();
}

void ButtonSprite::dress(bool lockedLooksOpen) {
    const int frontier = playerData().getCurrentLevelNum();
    // With the frontier at 12, level 11 is open, 12 is open and shines, and 13 is locked and shows
    // no stars.
    const bool reached = thisLevelNum <= frontier;
    const bool isFrontier = thisLevelNum == frontier;
    const bool looksOpen = reached || lockedLooksOpen;

    bg->sprite = looksOpen ? fullbg : emptybg;
    label->node().setActive(looksOpen);
    for (const auto& star : {star1, star2, star3}) star->setActive(reached);
    currentShine->setActive(isFrontier);
    if (isFrontier) {
        bg->sprite = currentBg;
        BtnAnim->setTrigger("Normal");
    } else {
        BtnAnim->stop();
    }
}

void ButtonSprite::openPlayPanel() {
    // Test mode lifts the level lock, but not the need for a life.
    if (!GameData::IsTest && thisLevelNum > playerData().getCurrentLevelNum()) return;
    if (Commondata::HeartNumber <= 0) {
        showLivesPanel();
        return;
    }
    BtnAnim->setTrigger("Pressed");
    GameData::current_lv = thisLevelNum;
    audioPlayer->button_click.play();
    Commondata::isGotoPlayPanel = true;
    playerData().setLevelNumber(thisLevelNum);
    // The level is stored before this delay, which lets the press animation be seen.
    after(0.5F, showPlayPopup);
}

}  // namespace crumb
