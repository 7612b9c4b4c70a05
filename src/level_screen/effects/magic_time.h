// The banner and chime of a pet's magic.
#pragma once

#include "board_engine/zelt_utils.h"
#include "level_screen/effects/custom_animations.h"

namespace crumb {

class MagicTime final : public Component {
public:
    void doMagicTime() const {
        sounds().game_petmagic.play();
        animationScripte->doAnim(animType::MAGICTIME, {0, 0});
    }

    Ref<CustomAnimations> animationScripte;
};

}  // namespace crumb
