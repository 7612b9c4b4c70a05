// Tells a component when its node comes into the main camera's view, and when it leaves it.
#pragma once

#include "platform/scene/camera.h"

namespace crumb {

/// For a camera with a lens. It goes by depth alone, so it works whether or not anything is drawn.
class VisibilityHook : public Component {
protected:
    virtual void onBecameVisible() = 0;
    virtual void onBecameInvisible() = 0;

    void onUpdate() final {
        const Camera* camera = Camera::main();
        const bool visible = camera && camera->lens && camera->lens->sees(camera->depthOf(node().position()));
        if (visible == std::exchange(visible_, visible)) return;
        visible ? onBecameVisible() : onBecameInvisible();
    }

private:
    bool visible_ = false;
};

}  // namespace crumb
