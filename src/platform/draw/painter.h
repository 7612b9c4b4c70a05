// Turns the scene graph into a draw list.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/scene/node.h"

namespace crumb {

class Camera;

/// Sorts back to front.
using DepthKey = std::tuple<Layer, int, float>;

/// How a node is shown, with all it inherits from its ancestors. Drawing and touching agree because both use this.
struct Placement {
    Transform world;
    Transform screen;
    Rect clip = kWholeScreen;
    Layer layer = Layer::Main;
    int order = 0;
    float alpha = 1;
    const Camera* perspective = nullptr;  ///< The layer's camera, when that has a lens.
    float depth = 0;

    /// The placement of a child of the node that this one describes.
    Placement of(const Node& child) const;
    static Placement from(const Node& node);

    DepthKey depthKey() const { return {layer, order, -depth}; }
};

/// Handed to `Component::onDraw`. Places and sizes are in the node's own units.
class Painter {
public:
    /// The picture of everything that is active now.
    static DrawList paintWorld();

    void sprite(const Sprite& picture, Vec2 centre, Vec2 size, Color color = {}, float angle = 0);
    /// Only what lies inside `part` shows.
    void spritePart(const Sprite& picture, Vec2 centre, Vec2 size, Color color, Rect part);
    void rect(Rect area, Color color);
    void text(const std::string& text, const TextStyle& style);
    /// A shape that is in screen points already.
    void shape(Shape shape) { shapeAtDepth(std::move(shape), place_.depth); }
    /// The same, sorted as if the node stood at that depth.
    void shapeAtDepth(Shape shape, float depth);

    const Placement& placement() const { return place_; }

private:
    void paint(Node& node, const Placement& parent);

    /// A depth key and the order of painting as two numbers, which sort in the same order as the two together.
    struct PaintOrder {
        std::uint64_t layerAndOrder = 0;
        std::uint64_t depthAndIndex = 0;

        auto operator<=>(const PaintOrder&) const = default;
    };

    Placement place_;
    DrawList items_;
    std::vector<PaintOrder> keys_;
};

}  // namespace crumb
