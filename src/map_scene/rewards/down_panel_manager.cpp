/*
 * Counts the rewards that wait and shows them as badges, and slides the button drawer in and out.
 * The badges are worked out at the start and whenever a setter is called; nothing here watches for
 * changes, so whoever claims a reward must call the matching setter.
 */
#include "map_scene/rewards/down_panel_manager.h"

#include "map_scene/rewards/lucky_wheel.h"
#include "map_scene/rewards/missions.h"
#include "map_scene/rewards/panel_snow_mission.h"
#include "platform/draw/label.h"
#include "platform/motion/tween.h"
#include "platform/scene/world.h"

namespace crumb {
namespace {

constexpr Vec3 kDrawerTravel{-80, 0, 0};

void showBadge(Node& badge, int count) {
    badge.setActive(count > 0);
    badge.child("Label").get<Label>()->setNumber(count);
}

}  // namespace

void DownPanelManager::onStart() {
    // Must come before the spin badge, whose price depends on the count that a new day resets.
    luckyWheel().checkDay();
    setLuckySpinLblText();
    setSnowLblText();
    setCookieLblText();
}

void DownPanelManager::setLuckySpinLblText() {
    // The badge stands for a free spin: it shows only while no spin has been counted today.
    LuckySpinLbl->setActive(LuckyWheel::price() == 0);
}

void DownPanelManager::setSnowLblText() {
    const int stars = SnowNumber::getSnowNumber();
    const int first = nextMilestone();
    int beyond = first;
    while (beyond < SnowMissionGameData::kCount && SnowMissionGameData::snowNumber[beyond] < stars) ++beyond;
    // The loop stops at the first milestone not yet passed, so the table must ascend. From index 2
    // to a stop at 5, the badge shows 3.
    showBadge(*SnowLbl, beyond - first);
}

void DownPanelManager::setCookieLblText() {
    int waiting = 0;
    for (int i = 0; i < kMissionCount; ++i) {
        const Mission mission{i};
        if (mission.levelPassed() && !mission.claimed()) ++waiting;
    }
    showBadge(*CookieLbl, waiting);
}

void DownPanelManager::backLoadingScene() {
    ap->button_click.play();
    start(loadBackScene());
}

Routine DownPanelManager::loadBackScene() {
    co_await seconds(0.1F);
    world().loadScene("LoadScene");
}

void GEAControlrLevel::onCreate() {
    // The built position is kept as the drawer's "in" place before it is moved out, matching
    // m_BottomLeft_IsOn, which starts false.
    inPlace_ = PauseButtons->localPosition;
    PauseButtons->localPosition += kDrawerTravel;
}

void GEAControlrLevel::ToggleBottomLeft() {
    audioPlayer->panel_up.play();
    slide(!m_BottomLeft_IsOn);
}

void GEAControlrLevel::hideAllGUI() {
    if (m_BottomLeft_IsOn) slide(false);
}

void GEAControlrLevel::slide(bool in) {
    m_BottomLeft_IsOn = in;
    // A tap during a slide turns the drawer round from where it is. Both targets are fixed
    // positions, so repeated taps cannot make it drift.
    PauseButtons->cancelTweens();
    moveLocalTo(*PauseButtons, in ? inPlace_ : inPlace_ + kDrawerTravel, 0.25F).ease(in ? Ease::OutBack : Ease::InQuad);
}

}  // namespace crumb
