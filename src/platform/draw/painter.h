// Turns the scene graph into a draw list.
#pragma once

#include <cstdint>
#include <optional>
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
    /// The picture of everything that is active now. What did not change since the last picture is taken from it
    /// instead of being painted again.
    static Picture paintPicture();
    static DrawList paintWorld() { return paintPicture().list; }
    /// Whether nothing has changed since the last picture but what poses, that is the steady motion of things at
    /// rest, which may be shown at a lower rate. It looks over the scene for changes, as painting does.
    static bool onlyPosesChanged();
    /// Whether the picture painted last changed from the one before only by steady motion, or not at all, with no
    /// tween that ends under way: the frame after it will most likely change no more, and may be slept through.
    static bool restingAfterPicture();
    /// The same picture, painted whole, and leaving what painting keeps alone: to check what it keeps.
    static DrawList paintAfresh();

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
    struct Kept;

    static Node::PaintRecord& recordOf(Node& node);
    /// Marks the nodes whose fields or components' looks have changed.
    static void markChanges();
    /// Poses what poses, and marks what changed since the last picture. True when the cameras moved.
    static bool lookForChanges(Kept& kept);
    /// Paints the node and all below it. `before` is where its items began in the last picture, if they were in it.
    void paint(Node& node, const Placement& parent, std::optional<std::size_t> before = std::nullopt);
    /// For a node that is as it was but has changes below it.
    void paintBelow(Node& node, std::size_t before);
    void keep(std::size_t item);
    void keep(Node& child, std::size_t before, std::size_t count);
    /// Pairs the items just painted with those that stood in their place in the last picture.
    void pair(std::size_t from, std::size_t before, std::size_t count);

    /// A depth key and the order of painting as two numbers, which sort in the same order as the two together.
    struct PaintOrder {
        std::uint64_t layerAndOrder = 0;
        std::uint64_t depthAndIndex = 0;

        auto operator<=>(const PaintOrder&) const = default;
    };

    Placement place_;
    DrawList items_;
    std::vector<PaintOrder> keys_;
    /// When painting keeps what did not change: the items and keys of the last picture, in the order painted.
    bool keeping_ = false;
    DrawList last_;
    std::vector<PaintOrder> lastKeys_;
    std::vector<Origin> origins_;
};

}  // namespace crumb
