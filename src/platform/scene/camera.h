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

/// Orthographic, centred on its node, looking along +z. Nothing is cut off by depth.
class Camera : public Component {
public:
    explicit Camera(Layer layer = Layer::Main, float size = 1) : layer_(layer), size_(size) {}

    /// The live camera of a layer, or null.
    static Camera* of(Layer layer);
    static Camera* main() { return of(Layer::Main); }

    float aspect = kScreenSize.x / kScreenSize.y;

    /// Half the height that it shows, in world units.
    float size() const { return size_; }
    void setSize(float size);

    Vec2 worldToScreen(Vec3 point) const;
    /// The point at z = 0.
    Vec3 screenToWorld(Vec2 point) const;
    Ray screenPointToRay(Vec2 point) const;
    /// From world space to screen points; z stays.
    Transform toScreen() const;
    /// The same for a layer; one without a camera is shown like the interface.
    static Transform toScreen(Layer layer);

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
