// Drives a jointed pet through its animator's "anim_tag": a long rest, a flourish, and the skill when it is asked for.
#pragma once

#include "platform/motion/animator.h"
#include "sound/audio_player.h"

namespace crumb {

class AnimationMachineController final : public Component {
public:
    static constexpr int Pet_State0 = 0;  ///< Rest.
    static constexpr int Pet_State1 = 1;  ///< Flourish.
    static constexpr int Pet_State2 = 2;  ///< Skill.
    /// The flourish and the skill give way at this share of their clips.
    static constexpr float kPlayedShare = 0.7F;

    void ChangePetAnim() { setTag(Pet_State2); }
    void ChangePetAnimIdel2() { setTag(Pet_State1); }
    void PlayPetFlySound() const { ap->pet_fly.play(); }
    void PlayPetComeInSound() const { ap->pet_comeIn.play(); }
    /// Silent without `ap`, and once the level's goals are met.
    void PlayPetSound() const;

    int PetSoundId = 0;
    Ref<AudioPlayer> ap;

protected:
    void onCreate() override { PetAnim = node().get<Animator>(); }
    void onUpdate() override;

private:
    void setTag(int tag);

    Ref<Animator> PetAnim;
    float pet_state0_time = 0;
};

/// For the clip of a pet's entrance into a level, which moves the node above the pet's own.
class PlayPetSoundInGame final : public Component {
public:
    void PlayPetComeInSound() const { AMC->PlayPetComeInSound(); }
    void ChangePetAnim() const { AMC->ChangePetAnim(); }
    void PlayPetFlySound() const { AMC->PlayPetFlySound(); }

    Ref<AnimationMachineController> AMC;

protected:
    void onStart() override { PlayPetComeInSound(); }
};

}  // namespace crumb
