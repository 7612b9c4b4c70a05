/*
 * Plays the chosen pet's skills in a level from its rows of the skill table. As it starts,
 * `PetsFather` skips the rows above the pet's level, rolls for the start skills and sets a
 * counting routine going for a charge skill; win rows are left to `winBonusOfChosenPet`. A skill
 * that fires goes to `PSP` unless a subclass overrides the hook.
 */
#include "pets/skills/pet_skills.h"

#include <numeric>

#include "board_engine/game_manager.h"
#include "board_engine/level_screen.h"
#include "pets/animation/animation_machine_controller.h"
#include "pets/animation/pet_animation_control.h"
#include "platform/core/random.h"
#include "player_data/game_data_manager.h"

namespace crumb {

void PetChoice::onStart() {
    const int pet = PetGameData::current_click_pet_ID;
    if (pet != kNoPet) Pets.at(pet)->setActive(true);
}

void PetsFather::ChangePetAnim() const {
    node().get<AnimationMachineController>()->ChangePetAnim();
}

void PetsFather::PlayPetFlySound() const {
    node().get<AnimationMachineController>()->PlayPetFlySound();
}

void PetsFather::onStart() {
    for (const SkillRow& skill : skillsOf(pet_)) {
        if (level() < skill.fromLevel) continue;
        if (skill.trigger == SkillTrigger::Start) rollStartSkill(skill);
        if (skill.trigger == SkillTrigger::Charge) start(PetSkillUpdate(skill));
    }
}

void PetsFather::rollStartSkill(const SkillRow& skill) {
    Skill_Triger_Probability = skill.valueAt(level());
    const bool lucky = Skill_Triger_Probability >= playRandom().range(1, 101);
    // Read before the next line records the outing. A first outing fires whatever the roll says.
    const bool firstOuting = PetGameData::FirstTakePet[pet_] == 0;
    if (firstOuting) playerData().FirstTakePetValue(pet_);
    if (firstOuting || lucky) start(SkillBegin(skill));
}

// The row is taken by value because the coroutine goes on after its caller has returned.
Routine PetsFather::SkillBegin(SkillRow skill) {
    co_await seconds(3);
    fireStartSkill(skill);
}

Routine PetsFather::PetSkillUpdate(SkillRow skill) {
    Skill_Candy_Num = skill.piecesAt(level());
    SkillLabel->setNumber(Skill_Candy_Num);
    SkillInfoBorder->setActive(true);
    while (!Skill_Triger_Already) {
        co_await seconds(1);
        // The counts are polled once a second and may overshoot: with 30 wanted and 33 destroyed
        // this gives 0, not -3. The flag is not cleared again, so a charge fires once.
        const int needed = std::max(0, Skill_Candy_Num - RemoveCandies(skill.colour));
        SkillLabel->setNumber(needed);
        Skill_Triger_Already = needed == 0;
    }
    fireChargeSkill(skill);
}

int PetsFather::RemoveCandies(int colour) const {
    const auto& counts = gm->matchCount;
    // `kAllColours` is -1 and no valid slot, so it has to be caught before `at`.
    return colour == kAllColours ? std::accumulate(counts.begin(), counts.end(), 0) : counts.at(colour);
}

void PetSkill_6::fireStartSkill(const SkillRow& skill) {
    PetsFather::fireStartSkill(skill);
    node().get<PetAnimationControl>()->ChangePetAnim();
}

void PetSkill_6::fireChargeSkill(const SkillRow& skill) {
    // The row's table holds coins here; the pieces needed came from `piecesAt`. `Coins` has no
    // icon or target in `PSP`, so the payment bypasses the trails.
    playerData().addConin_Count(skill.valueAt(level()));
    gm->gum->changeCoinNumLabel();
}

}  // namespace crumb
