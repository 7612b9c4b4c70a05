/*
 * Runs the popup of the cookie missions: it slides in and out, lays out a cover and a card for
 * each mission, sells locked missions and pays out passed ones. Mission state is read through a
 * `Mission` made on the spot, so nothing here keeps a copy, and a card must be redrawn with
 * `showCard` once its mission changes. A countdown that runs out expires its mission and asks the
 * manager above it for that redraw.
 */
#include "map_scene/rewards/panel_cookie.h"

#include <charconv>

#include "map_scene/rewards/map_guide.h"
#include "map_scene/rewards/missions.h"
#include "platform/core/log.h"

namespace crumb {

void PanelCookie::CookiePanelShow() {
    openRewardPanel(node(), *ap);
    node().get<Animator>()->play("CookieMoveIn");
}

void PanelCookie::CLoseLayer() {
    // A second tap while the closing clip plays would start the clip and its timer again.
    if (closing_.running()) return;
    node().get<Animator>()->play("CookieMoveOut");
    closing_ = after(0.2F, [this] {
        GameData::isPanelOpen = false;
        GameData::rewardPanel = false;
        node().setActive(false);
    });
    list->scrollTo(0);
    ap->button_click.play();
    downManage->setCookieLblText();
}

void MissisonManager::MissionDataInit() {
    // Must come before the cards are drawn, since `showCard` reads the flags that this sets.
    offerMissions(m);
    for (int number = 0; number < kMissionCount; ++number) showCard(number);
}

void MissisonManager::showCard(int number) {
    const Mission mission{number};
    Node& cover = *MissionList.at(number);
    cover.setActive(!mission.unlocked());
    cover.child("daoju 1").setActive(mission.offered());
    cover.child("daoju 2").setActive(!mission.offered());

    const Node& card = *CookieList.at(number);
    const bool done = mission.unlocked() && mission.levelPassed();
    card.child("level").at(-14.9F, done ? 18 : -18);
    card.child("ButtonReward").setActive(done);
    card.child("time").setActive(mission.unlocked() && !done);
}

void MissisonManager::BuyMission(const std::string& text) {
    Mission mission{-1};
    // Text that is no number leaves the -1 in place, which `exists()` then turns away before
    // `unlocked()` can use it as an index.
    std::from_chars(text.data(), text.data() + text.size(), mission.number);
    if (!mission.exists() || mission.unlocked()) return;
    if (Commondata::coin_count < mission.price()) {
        node().setActive(false);
        ShopPanel->setActive(true);
        return;
    }
    mission.buy();
    showCard(mission.number);
    // Comes after `showCard`, which has just put the label at -14.9.
    if (!mission.levelPassed()) CookieList[mission.number]->child("level").at(-4, -18);
}

void MissionGet::GetReward() {
    Mission{MissionNum}.claim();
    giveWayOnceClaimed();
}

void MissionGet::giveWayOnceClaimed() {
    const Mission mission{MissionNum};
    if (!mission.exists() || !mission.claimed()) return;
    DuiGou->setActive(true);
    node().setActive(false);
}

Routine TimeDaoJiShi::CountDown() {
    // Running out hides this label, which cannot be done while it is being shown.
    co_await nextFrame();
    const Mission mission{missionNum};
    // Without a saved start, `secondsLeft` would count from moment 0 and the mission would expire
    // at once.
    mission.startCountdown();
    const char* logLine = "daojishijiesu";
    // The rest is worked out from the clock on each round, so time spent with the card hidden
    // counts too. A start 100 seconds ago leaves 86300, shown as "23:58:20".
    while (mission.secondsLeft() > 0) {
        node().get<Label>()->text = countdownText(mission.secondsLeft());
        logLine = "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~daojishijiesu";
        co_await seconds(1);
    }
    logInfo("{}", logLine);
    mission.expire();
    node().getInParents<MissisonManager>()->showCard(missionNum);
}

}  // namespace crumb
