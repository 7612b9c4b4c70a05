// One sprite that grows, travels and fades whenever its node is shown: a ring, a beam, a banner. Like a particle it is
// a function of its age and costs nothing undrawn.
#pragma once

#include <string>

#include "platform/assets/sprite.h"
#include "platform/motion/ease.h"
#include "platform/scene/node.h"

namespace crumb {

/// Lengths are in the node's units.
struct FlashLook {
    std::string sprite;
    Color color{};
    float delay = 0;
    float seconds = 0.3F;
    Vec2 fromSize{0};
    Vec2 toSize{0};
    Ease growth = Ease::OutCubic;
    float grownAt = 1;  ///< Share of its life.
    Vec2 from{0};
    Vec2 to{0};  ///< Reached at an even speed.
    float angle = 0;
    float opaqueAt = 0;     ///< Share of its life.
    float fadeFrom = 0.4F;  ///< Share of its life.
};

class Flash final : public Component {
public:
    explicit Flash(FlashLook look) : look_(std::move(look)), sprite_(findSprite(look_.sprite)) {}

    /// From being shown until it is gone.
    float length() const { return look_.delay + look_.seconds; }
    /// Null shows nothing.
    void setSprite(const Sprite* sprite) {
        sprite_ = sprite;
        restyled_ = true;
    }
    void setColor(Color color) {
        look_.color = color;
        restyled_ = true;
    }

private:
    void onEnable() override;
    void onDraw(Painter& painter) const override;
    bool lookChanged() override;
    /// From its delay to the end of its life.
    bool shows() const;

    FlashLook look_;
    const Sprite* sprite_;
    double shownAt_ = 0;
    bool restyled_ = true;
    bool showed_ = false;  ///< `shows` when it was last asked whether its look changed.
};

}  // namespace crumb
