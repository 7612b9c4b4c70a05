/*
 * Turns a mood request into the wanted tag, which the base class's loop writes to the animator,
 * with sounds for winning, failing and the return from a jump.
 */
#include "level_screen/characters/animation_conterol.h"

#include "board_engine/zelt_utils.h"
#include "platform/core/random.h"

namespace crumb {

void AnimationConterol::AnimationStateMachine(GirlAnimaitonState state) {
    switch (state) {
        case GirlAnimaitonState::Idle: wantedTag_ = kIdle; break;
        case GirlAnimaitonState::Win:
            wantedTag_ = kWin;
            effectRandom().pick(sounds().girl_happy).play();
            break;
        case GirlAnimaitonState::WinOnec: wantedTag_ = kJump; break;
        case GirlAnimaitonState::Fail:
            wantedTag_ = kFail;
            sounds().girl_fail.play();
            break;
    }
}

// Just the jump ends by itself: once 70% of its clip has played, she goes back to idling.
void AnimationConterol::checkProgress(int shownTag) {
    // A request that came in as the jump was ending must not be lost.
    if (shownTag != kJump || wantedTag_ != kJump || !clipHasPlayed()) return;
    wantedTag_ = kIdle;
    sounds().girl_idle.play();
}

}  // namespace crumb
