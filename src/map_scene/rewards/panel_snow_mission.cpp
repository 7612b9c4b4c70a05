/*
 * Shows the next unpaid star milestone with the progress towards it, and pays it once the stars
 * suffice. One saved number, the count of milestones paid, decides which is next, and it is read
 * afresh whenever it is needed. A tap on the reward raises that count, pays, and celebrates behind
 * a shield before `showSprite` brings up the following milestone, or a trophy after the last.
 * Hiding the popup ends the effects and the banner.
 */
#include "map_scene/rewards/panel_snow_mission.h"

#include <algorithm>

#include "map_scene/rewards/map_guide.h"
#include "map_scene/rewards/prize.h"
#include "platform/motion/tween.h"
#include "platform/storage/prefs.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {
namespace {

using Milestones = SnowMissionGameData;

constexpr const char* kMilestonesPaidKey = "SnowRewardNomber";
constexpr float kMilestoneEffectSeconds = 2;

Prize prizeOfMilestone(int milestone) {
    // The numbers in `rewardSprite` are positions in this list, so its order must not change. A
    // kind of 2 with a `spriteNumber` of 3 gives `refresh(3)`.
    static constexpr std::array kKinds{prize::coins, prize::area,   prize::refresh,
                                       prize::row,   prize::column, prize::oneCell};
    return kKinds.at(Milestones::rewardSprite.at(milestone))(Milestones::spriteNumber.at(milestone));
}

bool isReached(int milestone) {
    // The bound is tested first: once all are paid, `nextMilestone()` is `kCount`, for which `at`
    // would throw.
    return milestone < Milestones::kCount && SnowNumber::getSnowNumber() >= Milestones::snowNumber.at(milestone);
}

}  // namespace

int nextMilestone() {
    // A damaged save stays in range: -1 counts as 0, and 20 as the full sixteen.
    return std::clamp(Prefs::getInt(kMilestonesPaidKey), 0, Milestones::kCount);
}

int SnowNumber::getSnowNumber() {
    return Prefs::getInt(kStarTotalKey);
}

void PanelSnowMission::SnowPanelShow() {
    ads().ShowBannerAds();
    snowBarNumber->setNumber(SnowNumber::getSnowNumber());
    openRewardPanel(node(), *ap);
    showSprite();
}

void PanelSnowMission::CLoseLayer() {
    ap->button_click.play();
    GameData::isPanelOpen = false;
    node().setActive(false);
    downManage->setSnowLblText();
}

void PanelSnowMission::onDisable() {
    endEffects();
    // The service may have gone before the map when the game closes.
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
}

void PanelSnowMission::showSprite() {
    const int milestone = nextMilestone();
    const bool reached = isReached(milestone);
    CollectBtn->setActive(!reached);
    RewardBtn->setActive(reached);
    if (milestone < Milestones::kCount) {
        showMilestone(milestone);
    } else {
        showAllCollected();
    }
    particleSnow->setActive(true);
    // This is also what lowers the shield after a payment, since `endEffects` hides it along with
    // the particles.
    after(kMilestoneEffectSeconds, [this] { endEffects(); });
}

void PanelSnowMission::showMilestone(int milestone) {
    const int needed = Milestones::snowNumber.at(milestone);
    textlbl->text = isReached(milestone) ? rewardStr : collectStr;
    num->setNumber(needed);
    // The casts keep the fraction: 45 stars of 60 fill 0.75. More stars than needed stop at a full
    // bar.
    progress->fill = std::min(1.F, static_cast<float>(SnowNumber::getSnowNumber()) / static_cast<float>(needed));
    const Prize reward = prizeOfMilestone(milestone);
    showReward(reward.sprite, reward.count());
}

void PanelSnowMission::showAllCollected() {
    textlbl->text = "All rewards are collected!";
    num->setNumber(SnowNumber::getSnowNumber());
    progress->fill = 1;
    showReward("rewards/icon/trophy", "");
}

void PanelSnowMission::showReward(std::string_view sprite, std::string count) {
    SnowSprite->child("Sprite").get<Image>()->setSprite(sprite);
    SnowSprite->child("Label").get<Label>()->text = std::move(count);
    SnowSprite->cancelTweens();
    SnowSprite->localScale = Vec3{0};
    scaleTo(*SnowSprite, 1, 0.8F).ease(Ease::OutBack);
}

void PanelSnowMission::rewardBtnClick() {
    // While the shield is up, the popup may still show the milestone that has just been paid.
    if (shieldLayer->activeSelf() || !isReached(nextMilestone())) return;
    // The count is saved before the payment, and `Getreward` relies on that by stepping one back:
    // a count of 4 becomes 5, and milestone 4 is paid. In the other order the first milestone
    // would look up -1 and throw.
    Prefs::setInt(kMilestonesPaidKey, nextMilestone() + 1);
    Getreward();
    // The way on to the star panel does not pass the close button.
    downManage->setSnowLblText();

    // A timer still waiting from `showSprite` would call `endEffects` and take the new shield down
    // too early.
    stopRoutines();
    endEffects();
    particleSnow1->setActive(true);
    shieldLayer->setActive(true);
    ap->button_click.play();
    // The shield outlasts this timer. `showSprite` starts another two seconds for the new
    // milestone's greeting, so the button answers again about four seconds after the tap, or
    // sooner if the popup is hidden.
    after(kMilestoneEffectSeconds, [this] {
        particleSnow1->setActive(false);
        showSprite();
    });
}

void PanelSnowMission::Getreward() {
    prizeOfMilestone(nextMilestone() - 1).pay();
}

void PanelSnowMission::endEffects() {
    // `onDisable` comes here too, possibly while the scene goes, hence the test of each node.
    for (const Ref<Node>& effect : {particleSnow, particleSnow1, shieldLayer}) {
        if (effect) effect->setActive(false);
    }
}

}  // namespace crumb
