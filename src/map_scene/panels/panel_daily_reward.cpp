/*
 * Shows the day's gift and paints its tiles. Both classes work from the streak's total in the
 * save: a tile paints itself from it once, on creation, and the popup uses it to find the tile to
 * point at or to stamp. claimDailyGift() picks and pays the gift.
 */
#include "map_scene/panels/panel_daily_reward.h"

#include "map_scene/menu_habits.h"
#include "map_scene/panels/daily_streak.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/storage/prefs.h"
#include "player_data/game_data.h"
#include "services/notifications/notification_controller.h"

namespace crumb {
void PanelDailyReward::onEnable() {
    checkBox->setActive(true);
    Notifi->setActive(true);
}

void PanelDailyReward::onStart() {
    // With all seven taken the number would be 8, for which there is no tile, and the particles
    // stay where they are.
    if (const Node* today = tile(playerData().GetTotalRewardDays() + 1)) {
        particleDailyReward->localPosition = today->localPosition;
    }
    CkbSprite->setActive(reminderIsOn());
}

void PanelDailyReward::Reward() {
    if (!rewardBtn->activeSelf()) return;
    // Hidden before the claim, so that a second tap ends at the check above.
    rewardBtn->setActive(false);
    if (!claimDailyGift()) return;

    // The claim has raised the total, which is now the number of the tile just paid: 3 for the
    // third day.
    Node& claimed = *tile(playerData().GetTotalRewardDays());
    claimed.get<Animator>()->play("DailyAward");
    Node& mark = claimed.child("Sprite");
    const Vec3 ownSize = mark.localScale;
    mark.localScale = Vec3{5};
    mark.setActive(true);
    scaleTo(mark, ownSize, 1).ease(Ease::OutExpo);
    ap->button_click.play();
}

void PanelDailyReward::CLoseLayer() {
    GameData::isPanelOpen = false;
    ap->button_click.play();
    node().setActive(false);
    // Left set, it would make PanelManager::onStart() offer the popup again on the next arrival.
    GameData::rewardPanel = false;
}

void PanelDailyReward::ReNotification() {
    const bool on = !reminderIsOn();
    CkbSprite->setActive(on);
    Prefs::setInt(kReminderKey, on ? 1 : 0);
    if (on) {
        notifications().DailyRewardNotification();
    } else {
        notifications().CancelDailyReward();
    }
}

void RewardSpriteChange::onCreate() {
    // Tile "1" is day index 0. A name that does not start with a number makes std::stoi throw.
    const int index = std::stoi(node().name) - 1;
    const bool isToday = index == playerData().GetTotalRewardDays();
    const bool claimed = !isToday && playerData().GetDayReward(index);
    node().child("Background 1").setActive(!isToday && !claimed);
    node().child("Background 2").setActive(isToday || claimed);
    select->setActive(claimed);
}

}  // namespace crumb
