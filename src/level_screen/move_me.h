// Slides the goal panel in, and then lets play begin.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

class GameUIManager;

class MoveMe final : public Component {
public:
    /// Where its node comes to rest, in the world.
    static constexpr Vec3 kRestPosition{0, 2, 0};

    Ref<GameUIManager> gum;

protected:
    void onStart() override;

private:
    void onCompelet();
};

}  // namespace crumb
