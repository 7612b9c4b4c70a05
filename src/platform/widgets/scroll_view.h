// A window onto a larger content, moved by dragging, with inertia, and by the wheel.
#pragma once

#include "platform/input/collider.h"

namespace crumb {

/// Clips its node to its size. A drag that begins on a button inside it scrolls too, and then the button is not tapped.
class ScrollView final : public Collider {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Vec2 windowSize, Axis along = Axis::Vertical) : Collider(windowSize), axis(along) {}

    Axis axis;
    Ref<Node> content;  ///< A child of this node.
    /// The content's local position along the axis is kept between these.
    float minOffset = 0;
    float maxOffset = 0;

    float offset() const;
    /// Jumps there and stops any gliding.
    void scrollTo(float position);

    // Called by the input, with screen points.
    void grab();
    void dragBy(Vec2 points);
    void letGo();
    void turnWheel(float notches);

protected:
    void onCreate() override { node().clipSize = size; }
    void onUpdate() override;

private:
    int component() const { return axis == Axis::Vertical ? 1 : 0; }
    void moveBy(float distance);

    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool held_ = false;
};

}  // namespace crumb
