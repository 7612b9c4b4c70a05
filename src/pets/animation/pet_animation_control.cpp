/*
 * Plays a pet's quiet loops, flourish and skill by switching the prefix of its sprite frames. On
 * each sixth frame `onUpdate` runs the step of the current state, which first turns to its own
 * frames and on a later step checks whether they have ended.
 */
#include "pets/animation/pet_animation_control.h"

#include "level_rules/winning_conditions.h"
#include "platform/core/game_time.h"

namespace crumb {
namespace {

constexpr int kQuietLoops = 11;

}  // namespace

void PetAnimationControl::onStart() {
    // `Pet_id` must start with a number, or `std::stoi` throws. "3" gives voice 2 and frames such
    // as "chongwu3_idle1_".
    PetSoundId = std::stoi(Pet_id) - 1;
    PetAnim = node().get<SpriteAnimation>();
    Pet_idle1_name = "chongwu" + Pet_id + "_idle1_";
    Pet_idle2_name = "chongwu" + Pet_id + "_idle2_";
    Pet_shifa_name = "chongwu" + Pet_id + "_shifa_";
}

void PetAnimationControl::onUpdate() {
    if (!isSixthFrame()) return;
    switch (PetAnimState) {
        case PetAnimaitonState::Idle1: return stepIdle1();
        case PetAnimaitonState::Idle2: return stepIdle2();
        case PetAnimaitonState::Skill: return stepSkill();
    }
}

void PetAnimationControl::ChangePetAnim() {
    speak();
    PetAnimState = PetAnimaitonState::Skill;
}

void PetAnimationControl::stepIdle1() {
    if (PetAnim->prefix() != Pet_idle1_name) return PetAnim->setPrefix(Pet_idle1_name);
    if (PetAnim->isPlaying()) return;
    // Tested before it is raised: counts 0 to 10 each start a loop, eleven in all, and at 11 the
    // flourish takes over.
    if (idel_play_num == kQuietLoops) return ChangePetAnimIdel2();
    ++idel_play_num;
    PetAnim->play();
}

void PetAnimationControl::stepIdle2() {
    if (turnTo(Pet_idle2_name)) return;
    // Marks the voice as used, so it sounds once in a flourish however many steps that lasts.
    if (!std::exchange(PetSoundIsPlayed, true)) speak();
    if (PetAnim->isPlaying()) return;
    idel_play_num = 0;
    PetSoundIsPlayed = false;
    PetAnimState = PetAnimaitonState::Idle1;
}

void PetAnimationControl::stepSkill() {
    if (turnTo(Pet_shifa_name)) return;
    if (!wc || !PetAnim->isPlaying()) PetAnimState = PetAnimaitonState::Idle1;
}

bool PetAnimationControl::turnTo(const std::string& prefix) {
    if (PetAnim->prefix() == prefix) return false;
    PetAnim->setPrefix(prefix);
    PetAnim->play();
    return true;
}

void PetAnimationControl::speak() const {
    if (ap && !(wc && wc->isPlayerWon())) ap->PetSounds.at(PetSoundId).play();
}

}  // namespace crumb
