/*
 * Shows the chosen level with its stars and starts it, or sends a player without lives to the
 * lives popup. Closing and starting both go through leave(), which lets the closing animation run
 * before it clears the shared open flag and acts; leaving_ keeps a second tap from starting
 * another exit meanwhile.
 */
#include "map_scene/panels/panel_play.h"

#include "map_scene/menu_habits.h"
#include "map_scene/rewards/panel_snow_mission.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "player_data/commondata.h"
#include "player_data/game_data.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

// Both "UI Root" and the named child must be in the current scene, as neither result is checked.
Node& popupNamed(std::string_view name) {
    return world().scene().findDescendant("UI Root")->child(name);
}

}  // namespace

void showPlayPopup() {
    // The play popup that opens by itself after a level may find the milestones open, and leads away from them.
    if (auto* milestones = world().find<PanelSnowMission>()) milestones->node().setActive(false);
    auto& popup = *popupNamed("PanelPlay").get<PanelPlay>();
    popup.setPanelLevelNum();
    popup.PlayMoveIn();
}

void showLivesPanel() {
    popupNamed("PanelHeart").setActive(true);
}

void StarMarks::showStarsOfChosenLevel() const {
    const int stars = playerData().getLevelStars(playerData().getLevelNumber());
    // A count outside the range leaves the marks as they were. Within it they fill in order: 2
    // stars show the first two and hide the third.
    if (stars < 0 || stars > kMaxStars) return;
    stars_1->setActive(stars >= 1);
    stars_2->setActive(stars >= 2);
    stars_3->setActive(stars >= 3);
}

void StarsManager::onUpdate() {
    // The level is polled, not announced, so marks outside the popup follow a new choice without
    // being told.
    if (isSixthFrame()) showStarsOfChosenLevel();
}

void PanelPlay::setPanelLevelNum() {
    LevelNumber->setNumber(playerData().getLevelNumber());
    logInfo("LevelNumber = {}", LevelNumber->text);
    setPlayPanelStars();
}

void PanelPlay::PlayMoveIn() {
    GameData::isPanelOpen = true;
    // Already on show: the number and stars may have been renewed, but the opening animation must
    // not play again.
    if (node().activeSelf()) return;
    node().setActive(true);
    bg2->play("PopupOpen 1");
}

void PanelPlay::PlayMoveOut() {
    if (leaving_.running()) return;
    bg2->play("PopupClose 1");
    leaving_ = start(leave([this] { node().setActive(false); }));
}

// The callback is taken by value, so that it lives in the routine through the wait, after the
// caller's lambda is gone.
Routine PanelPlay::leave(std::function<void()> then) {
    co_await seconds(0.2F);
    GameData::isPanelOpen = false;
    then();
}

void PanelPlay::CLoseLayer() {
    // The request to show this level is dropped, so the next arrival on the map does not open the
    // popup again.
    Commondata::isGotoPlayPanel = false;
    audioPlayer->button_click.play();
    PlayMoveOut();
}

void PanelPlay::PlayGame() {
    const int level = playerData().getLevelNumber();
    if (leaving_.running() || level < 1 || level > Commondata::GameTotalLevelNumber) return;
    audioPlayer->button_click.play();
    if (Commondata::HeartNumber <= 0) {
        // Hidden at once, without leave(), so the open flag stays set and passes to the lives
        // popup, which does not set it itself.
        node().setActive(false);
        showLivesPanel();
        return;
    }
    // A player who goes from level to level by "next" taps none, and would leave the map's focus far behind.
    GameData::current_lv = level;
    leaving_ = start(leave([] { world().loadScene("GameScene"); }));
}

void PanelPlay::ShareButton() {
    shareProgress(playerData().getLevelNumber());
}

}  // namespace crumb
