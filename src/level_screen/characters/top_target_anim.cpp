#include "level_screen/characters/top_target_anim.h"

#include "platform/core/game_time.h"
#include "platform/core/random.h"

namespace crumb {

void TopTargetAnim::onStart() {
    gem = node().get<Image>();
    normal_tag = gem->spriteName();
    if (normal_tag.find("gem ") == std::string::npos) return;
    // Each icon keeps its own pace, so that they do not blink in step.
    start(blink(static_cast<float>(effectRandom().range(5, 15)) * 0.1F));
}

void TopTargetAnim::show(const Sprite* eyes) {
    gem->sprite = eyes;
    node().moveSteadily();
}

Routine TopTargetAnim::blink(float wfs0) {
    constexpr float wfs1 = 0.2F;  // A wink.
    constexpr float wfs2 = 1.5F;  // The rest after two.
    const Sprite* open = gem->sprite;
    const Sprite* shut = findSprite(normal_tag + " 1");
    while (gameTime().scale == 1) {
        co_await seconds(wfs0);
        show(shut);
        co_await seconds(wfs1);
        show(open);
        co_await seconds(wfs1);
        show(shut);
        co_await seconds(wfs1);
        show(open);
        co_await seconds(wfs2);
    }
}

}  // namespace crumb
