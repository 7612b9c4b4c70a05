/*
 * Steps a pet's animator between rest, flourish and skill by one integer tag, looking at it on
 * each sixth frame.
 */
#include "pets/animation/animation_machine_controller.h"

#include "board_engine/zelt_utils.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/characters/tagged_figure.h"
#include "platform/core/game_time.h"

namespace crumb {
namespace {

/// Only every sixth frame is counted, so the rest lasts six times as long.
constexpr float kCountedRestSeconds = 2;

}  // namespace

void AnimationMachineController::PlayPetSound() const {
    if (ap && !(ZeltUtils::wc && ZeltUtils::wc->isPlayerWon())) ap->PetSounds.at(PetSoundId).play();
}

void AnimationMachineController::onUpdate() {
    if (!isSixthFrame()) return;
    const int tag = PetAnim->getInteger(TaggedFigure::kTagParameter);
    if (tag == Pet_State0) {
        // Adds one frame's time out of six: at a steady 60 frames a second, 2 counted seconds take
        // 720 frames, or 12 seconds.
        pet_state0_time += gameTime().delta;
        if (pet_state0_time >= kCountedRestSeconds) ChangePetAnimIdel2();
        return;
    }
    const bool performing = tag == Pet_State1 || tag == Pet_State2;
    if (performing && PetAnim->normalizedTime() < kPlayedShare) return;
    // Only a finished flourish restarts the count; after a skill the rest goes on from where it
    // stood.
    if (tag == Pet_State1) pet_state0_time = 0;
    setTag(Pet_State0);
}

void AnimationMachineController::setTag(int tag) {
    PetAnim->setInteger(TaggedFigure::kTagParameter, tag);
}

}  // namespace crumb
