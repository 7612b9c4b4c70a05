// The chosen pet at work in a level. The eleven skill components differ in little but their rows of the skill table.
#pragma once

#include "pets/skills/pet_skill_produce_in_game.h"
#include "platform/draw/label.h"

namespace crumb {

/// Shows the chosen pet, and so starts its skills.
class PetChoice final : public Component {
public:
    std::array<Ref<Node>, kPetCount> Pets;  ///< By pet id, hidden.

protected:
    void onStart() override;
};

class PetsFather : public Component {
public:
    int petId() const { return pet_; }

    // For a pet with an `AnimationMachineController` beside this.
    void ChangePetAnim() const;
    void PlayPetFlySound() const;

    Ref<PetSkillProduceInGame> PSP;
    Ref<GameManager> gm;
    Ref<Label> SkillLabel;      ///< The pieces that the charge skill still needs.
    Ref<Node> SkillInfoBorder;  ///< Around the label; hidden while the pet has no charge skill.

protected:
    explicit PetsFather(int pet) : pet_(pet) {}

    void onStart() override;
    virtual void fireStartSkill(const SkillRow& skill) { PSP->ProduceSkill(skill.gift); }
    virtual void fireChargeSkill(const SkillRow& skill) { PSP->ProduceSkill(skill.gift); }

    int level() const { return PetGameData::AllPetsLv[pet_]; }

private:
    void rollStartSkill(const SkillRow& skill);
    Routine SkillBegin(SkillRow skill);
    Routine PetSkillUpdate(SkillRow skill);
    int RemoveCandies(int colour) const;

    int pet_;
    int Skill_Triger_Probability = 0;
    int Skill_Candy_Num = 0;
    bool Skill_Triger_Already = false;
};

template <int kPet>
class PetSkill : public PetsFather {
public:
    PetSkill() : PetsFather(kPet) {}
};

using PetSkill_1 = PetSkill<0>;
using PetSkill_2 = PetSkill<1>;
using PetSkill_3 = PetSkill<2>;
using PetSkill_4 = PetSkill<3>;
using PetSkill_5 = PetSkill<4>;
using PetSkill_7 = PetSkill<6>;
using PetSkill_8 = PetSkill<7>;
using PetSkill_9 = PetSkill<8>;
using PetSkill_10 = PetSkill<9>;
using PetSkill_11 = PetSkill<10>;

/// Posy pays her coins on the spot, and is drawn frame by frame.
class PetSkill_6 final : public PetSkill<5> {
    void fireStartSkill(const SkillRow& skill) override;
    void fireChargeSkill(const SkillRow& skill) override;
};

}  // namespace crumb
