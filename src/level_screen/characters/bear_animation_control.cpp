#include "level_screen/characters/bear_animation_control.h"

#include "board_engine/zelt_utils.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/game_ui_manager.h"

namespace crumb {

void BearAnimationControl::AnimationStateMachine(BearAnimationState state) {
    // The items that are still in flight when he falls must not stand him up again.
    if (wantedTag_ == kDead) return;
    switch (state) {
        case BearAnimationState::Idle: wantedTag_ = kIdle; break;
        case BearAnimationState::HIT: takeHit(); break;
        case BearAnimationState::ATTACK:
            wantedTag_ = kAttack;
            sounds().game_bearAttack.play();
            break;
        case BearAnimationState::DEAD: wantedTag_ = kDead; break;
    }
}

void BearAnimationControl::takeHit() {
    sounds().game_bearHit.play();
    sounds().game_bearHit.coolDown(0);
    if (hitBearEffect) ZeltUtils::spawn(ZeltUtils::particlePoolName, hitBearEffect, node().position());
    wantedTag_ = kHit;
}

void BearAnimationControl::checkProgress(int shownTag) {
    if (shownTag == kAttack) sounds().game_bearAttack.play();
    // A request that came in as a clip was ending must not be lost: it may be the last hit.
    if (shownTag != wantedTag_ || !clipHasPlayed()) return;
    if (shownTag == kHit) wantedTag_ = wc().collectedAll ? kDead : kIdle;
    if (shownTag == kAttack) wantedTag_ = kIdle;
    if (shownTag == kDead) gum->hideBearAndUI();
}

}  // namespace crumb
