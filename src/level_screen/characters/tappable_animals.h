// The five animals who watch the level. Each idles, and reacts when it is touched.
#pragma once

#include "platform/motion/animator.h"

namespace crumb {

/// Its node carries a collider, shown by the main camera, and an animator with the clips "idle" and "click".
class TappableAnimal : public Component {
private:
    void onCreate() override { animator_ = node().get<Animator>(); }
    void onUpdate() override;
    bool isUnderPointer() const;

    Ref<Animator> animator_;
};

class DaxiangAnimation final : public TappableAnimal {};  ///< The elephant.
class GoatAnimation final : public TappableAnimal {};
class RaccoonAnimation final : public TappableAnimal {};
class SkunkAnimation final : public TappableAnimal {};
class SquirrelAnimation final : public TappableAnimal {};

}  // namespace crumb
