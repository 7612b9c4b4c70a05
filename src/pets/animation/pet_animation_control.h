// Drives a pet that is drawn frame by frame: a flourish with its voice, eleven quiet loops, and so on round.
#pragma once

#include "platform/widgets/sprite_animation.h"
#include "sound/audio_player.h"

namespace crumb {

class WinningConditions;

enum class PetAnimaitonState { Idle1, Idle2, Skill };

class PetAnimationControl final : public Component {
public:
    /// The skill, with the pet's voice. Outside a level it gives way at once.
    void ChangePetAnim();
    void ChangePetAnimIdel2() { PetAnimState = PetAnimaitonState::Idle2; }
    void PlayPetFlySound() const { ap->pet_fly.play(); }

    std::string Pet_id;   ///< The pet id plus one, as the frames' names have it.
    Ref<AudioPlayer> ap;  ///< Without it the pet has no voice.
    Ref<WinningConditions> wc;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void stepIdle1();
    void stepIdle2();
    void stepSkill();
    /// Plays those frames, unless they are the current ones already.
    bool turnTo(const std::string& prefix);
    void speak() const;

    Ref<SpriteAnimation> PetAnim;
    std::string Pet_idle1_name;
    std::string Pet_idle2_name;
    std::string Pet_shifa_name;
    PetAnimaitonState PetAnimState = PetAnimaitonState::Idle2;
    int PetSoundId = 0;
    int idel_play_num = 0;
    bool PetSoundIsPlayed = false;
};

}  // namespace crumb
