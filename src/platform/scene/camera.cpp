/*
 * Maps world units to screen points and back, and finds the camera that does so for a layer. An
 * enabled camera claims its layer's process-wide slot, and lookups read that slot before they
 * search the tree. Orthographic cameras share one projection, while a camera with a lens gets a
 * transform for each depth, bent by "_Offset".
 */
#include "platform/scene/camera.h"

#include <array>
#include <map>

#include "platform/scene/world.h"

namespace crumb {
namespace {

struct Cameras {
    std::array<Ref<Camera>, 3> byLayer;
    /// The tree's changes when a search last found no camera for the layer.
    std::array<long, 3> missedAt{-1, -1, -1};
};

struct GlobalVectors {
    std::map<std::string, glm::vec4, std::less<>> byName;
};

Ref<Camera>& cameraSlot(Layer layer) {
    return processWide<Cameras>().byLayer[static_cast<int>(layer)];
}

// Twice `size` world units fill the screen's height, so at size 2 one unit is a quarter of it.
Transform project(Vec2 centre, float size, float aspect) {
    const Vec2 pointsPerUnit = kScreenSize / (2 * size * Vec2{aspect, 1});
    return {Vec3{kScreenSize / 2.F - centre * pointsPerUnit, 0}, Vec3{pointsPerUnit, 1}};
}

}  // namespace

// A first read inserts a zero vector. Map entries stay in place, so the reference holds while
// others are added.
glm::vec4& globalVector(std::string_view name) {
    return processWide<GlobalVectors>().byName.try_emplace(std::string{name}, 0.F).first->second;
}

Camera* Camera::of(Layer layer) {
    Ref<Camera>& slot = cameraSlot(layer);
    if (slot && slot->node().active()) return slot.get();
    // Drawing asks for the layers that have none in every frame, and the search is of the whole tree.
    long& missedAt = processWide<Cameras>().missedAt[static_cast<int>(layer)];
    if (missedAt == Node::treeChanges()) return nullptr;
    // While a scene is being built, its cameras have not announced themselves yet.
    for (Camera* camera : world().findAll<Camera>()) {
        if (camera->layer_ == layer) return (slot = camera).get();
    }
    missedAt = Node::treeChanges();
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
    // One point spans 2 * size / height units, which cancels the projection's height / (2 * size).
    if (screenSpace_) screenSpace_->scaled(2 * size_ / kScreenSize.y);
}

Transform Camera::toScreen() const {
    return project(Vec2{node().position()}, size_, aspect);
}

Vec2 Camera::worldToScreen(Vec3 point) const {
    return Vec2{(lens ? planeToScreen(depthOf(point)) : toScreen()).apply(point)};
}

Vec3 Camera::screenToWorld(Vec2 point) const {
    if (!lens) return toScreen().unapply(Vec3{point, 0});
    return node().position() + Vec3{(point - lens->vanishingPoint) / lens->focalLength, -1} * lens->nearClip;
}

Transform Camera::planeToScreen(float depth) const {
    const float share = depth / lens->bendDistance;
    // At depth 200 with a bend distance of 100, `share` is 2 and the offset counts four times.
    const Vec2 shift = share * share * Vec2{globalVector("_Offset")} - Vec2{node().position()};
    // The near clip keeps the divisor above zero for points level with the camera or behind it.
    const float pointsPerUnit = lens->focalLength / std::max(depth, lens->nearClip);
    return {Vec3{lens->vanishingPoint + shift * pointsPerUnit, 0}, Vec3{pointsPerUnit, pointsPerUnit, 1}};
}

float Camera::crestDepth(float height) const {
    const float drop = -globalVector("_Offset").y;
    if (drop <= 0) return lens->seenUntil;
    // With the camera h above the ground, the drawn height goes as -(h / d + drop * d / bend²),
    // which peaks at d = bend * sqrt(h / drop). For h = 4, drop = 1 and bend = 100 that is 200.
    return std::min(lens->seenUntil, lens->bendDistance * std::sqrt((node().position().y - height) / drop));
}

Ray Camera::screenPointToRay(Vec2 point) const {
    if (lens) return {node().position(), glm::normalize(Vec3{point - lens->vanishingPoint, -lens->focalLength})};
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
    // This size gives 1 / 0.0025 = 400 points to a unit, so a widget unit under the root's scale
    // of 0.0025 is one point.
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
