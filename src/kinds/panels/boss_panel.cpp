/*
 * Plays a single boss spread over several cells: `current_blood` belongs to the kind, so a hit on
 * one cell wears them all down. `gotHit` lowers it, lets `enterStage` set the picture and the
 * cells' strength, and calls `die` at zero.
 */
#include "kinds/panels/boss_panel.h"

namespace crumb {
namespace {

// A stage for each third of the blood.
constexpr int kFresh = 3;
constexpr int kHurt = 2;
constexpr int kFailing = 1;

// With a total of 10, blood of 7 to 10 is fresh, 3 to 6 hurt and below 3 failing. `2LL` keeps the
// product from overflowing an int.
int stageFor(int blood, int total) {
    if (blood < total / 3) return kFailing;
    return blood <= 2LL * total / 3 ? kHurt : kFresh;
}

// A level can have boss cells without the boss goal, and then the boss has no body.
void show(const Ref<Node>& part, bool shown) {
    if (part) part->setActive(shown);
}

Vec3 bossPosition(const BoardPanel& struck) {
    return wc().BossPanelobj ? wc().BossPanelobj->position() : struck.master().position;
}

}  // namespace

BossPanel::BossPanel() : ObstaclePanel(PanelKind::Boss) {
    hasNoSkin = true;
    defaultStrength = kFresh;
}

bool BossPanel::gotHit(BoardPanel& bp) {
    current_blood = std::max(0, current_blood - 1);
    enterStage(stageFor(current_blood, wc().totalbloodcount));
    if (current_blood == 0) die(bp);
    if (wc().BloodBarobj) screen().showBossBlood(*wc().BloodBarobj, current_blood, wc().totalbloodcount);
    playAudioVisuals(bp);
    return true;
}

void BossPanel::enterStage(int stage) const {
    show(wc().BossIdleStatus, stage == kFresh);
    show(wc().BossSwim, stage == kHurt);
    show(wc().BossDead, stage == kFailing);
    for (BoardPanel* cell : wc().bossPanelList) {
        if (cell->is(kind)) cell->durability() = stage;
    }
}

void BossPanel::die(const BoardPanel& struck) const {
    // Goes over a copy, so the loop holds even if removing a layer changes the list.
    for (BoardPanel* cell : PanelList{wc().bossPanelList}) {
        if (cell->is(kind)) removeLayer(*cell, struck);
    }
    // Later hits at zero blood come here again, and the goal must be collected only once.
    if (wc().isBossDead) return;
    wc().isBossDead = true;
    show(wc().BossPanelobj, false);
    show(wc().BloodBarobj, false);
    collectGoalItem(GoalKind::Boss, bossPosition(struck));
}

void BossPanel::playAudioVisuals(BoardPanel& bp) {
    sounds().game_bearHit.play();
    if (BossEffect)
        ZeltUtils::spawn(ZeltUtils::particlePoolName, BossEffect, gm().node()).setPosition(bossPosition(bp));
    gm().unsettle();
}

}  // namespace crumb
