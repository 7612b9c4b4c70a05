// Pins a node to a corner, an edge or the middle of what the main camera shows.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

class AnchorMultiResolution final : public Component {
public:
    enum class ScreenAnchor {
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Center,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight,
    };

    ScreenAnchor anchor = ScreenAnchor::Center;
    // Inwards from an edge, or right and up from the middle, in screen points.
    float pixelInsetX = 0;
    float pixelInsetY = 0;
    // Added afterwards, in world units.
    float xTransform = 0;
    float yTransform = 0;
    // What stands in for the main camera when there is none, or when it has a lens.
    float orthoSize = 1;
    Ref<Node> mainCamera;

    float screenX = kScreenSize.x;
    float screenY = kScreenSize.y;

private:
    void onStart() override;
    void findCamera();
};

}  // namespace crumb
