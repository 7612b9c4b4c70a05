// Level ground seen through a camera's lens.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace crumb {

/// Coloured patches in the plane of its node, bent vertex by vertex. Whatever stands beyond the horizon is drawn
/// before it, and so sinks behind it.
class Ground final : public Component {
public:
    /// A line across the ground, in the node's units.
    struct Edge {
        float z;
        float left;
        float right;

        bool operator==(const Edge&) const = default;
    };
    struct Patch {
        Edge near;
        Edge far;
        Color color;
        /// A soft rim of this many points down both sides, since triangles have no smoothed edges of their own.
        float feather = 0;

        bool operator==(const Patch&) const = default;
    };

    /// Later patches cover earlier ones. The bend is straight within a patch, so keep them short.
    std::vector<Patch> patches;

protected:
    void onDraw(Painter& painter) const override;
    bool lookChanged() override;

private:
    std::vector<Patch> painted_;
};

}  // namespace crumb
