// Cameras: each shows one layer of the world on the whole screen.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

/// World units to a point of the interface.
inline constexpr float kUnitsPerPoint = 0.0025F;

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// A perspective view, level and along -z, of a world that the global vector "_Offset" bends away from it: a point
/// is drawn moved by (depth / bendDistance)² · _Offset. Nodes are upright cards, each at its own depth.
struct Lens {
    float focalLength = 1000;  ///< Screen points to a world unit, at depth 1.
    Vec2 vanishingPoint = kScreenSize / 2.F;
    float nearClip = 1;
    /// Only what lies between these depths is shown, and it fades out from `hazeFrom` on.
    float seenFrom = 1;
    float hazeFrom = 900;
    float seenUntil = 1000;
    float bendDistance = 100;

    bool sees(float depth) const { return depth >= seenFrom && depth <= seenUntil; }
    float clearness(float depth) const { return glm::clamp((seenUntil - depth) / (seenUntil - hazeFrom), 0.F, 1.F); }
};

/// A value that the drawing reads by name; zero until it is set.
glm::vec4& globalVector(std::string_view name);

/// Without a lens it is orthographic, centred on its node, looking along +z. Nothing is cut off by depth.
class Camera : public Component {
public:
    explicit Camera(Layer layer = Layer::Main, float size = 1) : layer_(layer), size_(size) {}

    /// The live camera of a layer, or null.
    static Camera* of(Layer layer);
    static Camera* main() { return of(Layer::Main); }

    float aspect = kScreenSize.x / kScreenSize.y;

    std::optional<Lens> lens;

    /// Half the height that it shows, in world units.
    float size() const { return size_; }
    void setSize(float size);

    Vec2 worldToScreen(Vec3 point) const;
    /// The point at z = 0; with a lens, at its near clip.
    Vec3 screenToWorld(Vec2 point) const;
    Ray screenPointToRay(Vec2 point) const;
    /// From world space to screen points; z stays.
    Transform toScreen() const;
    /// The same for a layer; one without a camera is shown like the interface.
    static Transform toScreen(Layer layer);

    // With a lens only.
    float depthOf(Vec3 point) const { return node().position().z - point.z; }
    /// From world space to screen points, for the plane at that depth.
    Transform planeToScreen(float depth) const;
    /// The depth at which level ground at that height rolls over the horizon, or leaves the view.
    float crestDepth(float height) const;

    /// A child that stays on the screen however the camera is fitted: its units are points from the screen's middle.
    /// For backgrounds and dim layers that are sorted among the things this camera shows.
    Node& screenSpace();

protected:
    void onEnable() override;

private:
    Layer layer_;
    float size_;
    Ref<Node> screenSpace_;
};

/// Adds the interface camera and the node "UI Root", whose units are points from the middle of the screen, y upwards.
Node& addInterface(Node& scene);

/// The point of layer `to` that is drawn where `point` of layer `from` is.
Vec3 betweenLayers(Vec3 point, Layer from, Layer to);

}  // namespace crumb
