#include "platform/scene/camera.h"

#include <array>

#include "platform/scene/world.h"

namespace crumb {
namespace {

struct Cameras {
    std::array<Ref<Camera>, 2> byLayer;
};

Ref<Camera>& cameraSlot(Layer layer) {
    return processWide<Cameras>().byLayer[static_cast<int>(layer)];
}

Transform project(Vec2 centre, float size, float aspect) {
    const Vec2 pointsPerUnit = kScreenSize / (2 * size * Vec2{aspect, 1});
    return {Vec3{kScreenSize / 2.F - centre * pointsPerUnit, 0}, Vec3{pointsPerUnit, 1}};
}

}  // namespace

Camera* Camera::of(Layer layer) {
    Ref<Camera>& slot = cameraSlot(layer);
    if (slot && slot->node().active()) return slot.get();
    // While a scene is being built, its cameras have not announced themselves yet.
    for (Camera* camera : world().findAll<Camera>()) {
        if (camera->layer_ == layer) return (slot = camera).get();
    }
    return nullptr;
}

Transform Camera::toScreen(Layer layer) {
    const Camera* camera = of(layer);
    return camera ? camera->toScreen() : project(Vec2{0}, 1, kScreenSize.x / kScreenSize.y);
}

void Camera::onEnable() {
    cameraSlot(layer_) = this;
}

void Camera::setSize(float size) {
    size_ = size;
    if (screenSpace_) screenSpace_->scaled(2 * size_ / kScreenSize.y);
}

Transform Camera::toScreen() const {
    return project(Vec2{node().position()}, size_, aspect);
}

Vec2 Camera::worldToScreen(Vec3 point) const {
    return Vec2{toScreen().apply(point)};
}

Vec3 Camera::screenToWorld(Vec2 point) const {
    return toScreen().unapply(Vec3{point, 0});
}

Ray Camera::screenPointToRay(Vec2 point) const {
    return {.origin = {Vec2{screenToWorld(point)}, node().position().z}};
}

Node& Camera::screenSpace() {
    if (!screenSpace_) {
        screenSpace_ = node().addChild("Screen");
        screenSpace_->layer = layer_;
        screenSpace_->localPosition.z = -node().localPosition.z;
        setSize(size_);
    }
    return *screenSpace_;
}

Node& addInterface(Node& scene) {
    Node& camera = scene.addChild("UI Camera");
    // Rays start at the camera, so it stands in front of the widgets.
    camera.localPosition.z = -10;
    camera.add<Camera>(Layer::Interface, kUnitsPerPoint * kScreenSize.y / 2);
    Node& root = scene.addChild("UI Root");
    root.layer = Layer::Interface;
    root.localScale = Vec3{kUnitsPerPoint};
    return root;
}

Vec3 betweenLayers(Vec3 point, Layer from, Layer to) {
    return Camera::toScreen(to).unapply(Camera::toScreen(from).apply(Vec3{Vec2{point}, 0}));
}

}  // namespace crumb
