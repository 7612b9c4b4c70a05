/*
 * Places its node once, at start, by turning screen points into world units and picking one of
 * three columns and three rows around the camera.
 */
#include "level_screen/characters/anchor_multi_resolution.h"

#include <array>

#include "platform/core/log.h"
#include "platform/scene/camera.h"

namespace crumb {

void AnchorMultiResolution::onStart() {
    findCamera();
    // `orthoSize` is half the visible height: 5 units over a `screenY` of 1000 make a point 5 /
    // 500 = 0.01 units.
    const float pixelFactor = orthoSize / (screenY / 2);
    const float privInsetX = pixelInsetX * pixelFactor;
    const float privInsetY = pixelInsetY * pixelFactor;
    const Vec2 half = Vec2{screenX, screenY} / 2.F * pixelFactor;
    const std::array columns{privInsetX - half.x, privInsetX, half.x - privInsetX};
    const std::array rows{half.y - privInsetY, privInsetY, privInsetY - half.y};

    // `BottomLeft` is 6: 6 % 3 = 0 picks the left column, 6 / 3 = 2 the bottom row. The enum's
    // order must stay row by row.
    const auto index = static_cast<size_t>(anchor);
    const Vec2 middle = mainCamera ? Vec2{mainCamera->position()} : Vec2{0};
    const Vec2 place = middle + Vec2{columns[index % 3] + xTransform, rows[index / 3] + yTransform};
    node().setPosition({place, node().position().z});
}

void AnchorMultiResolution::findCamera() {
    if (const Camera* camera = Camera::main()) {
        if (camera->lens) {
            logWarning("Camera is not set to orthographic!");
            return;
        }
        mainCamera = camera->node();
        orthoSize = camera->size();
        return;
    }
    logWarning("The main camera was not found.");
    logWarning("Give the scene a main camera, or set the orthographic size by hand (it is 1 unless set).");
}

}  // namespace crumb
