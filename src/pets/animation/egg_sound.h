// The sounds that the egg's clips call for.
#pragma once

#include "sound/audio_player.h"

namespace crumb {

class EggSound final : public Component {
public:
    void PlayEggSleep() const { ap->egg_sleep.play(); }
    void PlayEggShake() const { ap->egg_shake.play(); }

    Ref<AudioPlayer> ap;
};

}  // namespace crumb
