/*
 * Moves a result dialog in from a screen height away and starts one routine for each earned star,
 * so that they light in turn.
 */
#include "level_screen/result/gea_controlr.h"

#include "board_engine/zelt_utils.h"
#include "level_screen/game_ui_manager.h"
#include "platform/motion/tween.h"
#include "player_data/game_data.h"

namespace crumb {
namespace {

void slideIn(Node& dialog) {
    const Vec3 rest = dialog.localPosition;
    dialog.localPosition.y += kScreenSize.y;
    moveLocalTo(dialog, rest, 0.6F).ease(Ease::OutBack);
    if (GameData::Sound_state) sounds().panel_up.play();
}

}  // namespace

void GEAControlr::showWinDialog(int star) {
    slideIn(*DialogWin);
    for (int i = 0; i < star; ++i) start(playStarMuisc(i));
}

Routine GEAControlr::playStarMuisc(int time) {
    // Stars 0, 1 and 2 light after 1, 1.5 and 2 seconds.
    co_await seconds(1 + 0.5F * static_cast<float>(time));
    Star_on.at(time)->setActive(true);
    sounds().transitionsStar.play();
}

void GEAControlr::showLoseDialog() {
    slideIn(*DialogLose);
}

void GEAControlr::hideAllGUI() {
    if (!std::exchange(m_BottomLeft_IsOn, false)) return;
    if (GameData::Sound_state) sounds().panel_down.play();
    // Must come before `changePauseButtons`, which chooses the button by the clock's scale.
    GameUIManager::setPaused(false);
    PanelBG->setActive(false);
    node().get<GameUIManager>()->changePauseButtons();
}

}  // namespace crumb
