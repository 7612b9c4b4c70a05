#include "map_scene/start_menu/exit_random_animation.h"

#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "player_data/game_data.h"

namespace crumb {

void ExitRandomAnimation::randomAnimation() {
    const int variant = effectRandom().range(0, kVariants);
    for (int i = 0; i < kVariants; ++i) banners[i]->setActive(i == variant);
    GameData::current_exit_animation = variant;
    node().get<Animator>()->play(kOpeningClips[variant]);
    node().touchable = true;
    banner_url->text = app_urls[variant];
}

bool ExitRandomAnimation::randomAnimation_close() {
    const int variant = GameData::current_exit_animation;
    if (variant < 0 || variant >= kVariants) return false;
    node().get<Animator>()->play(kClosingClips[variant]);
    // The panel lingers unseen after its clip, and must not hold up the menu meanwhile.
    node().touchable = false;
    return true;
}

}  // namespace crumb
