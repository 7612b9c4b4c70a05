// The player's marker on the map. It walks on after a win, and bobs where it stands.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace crumb {

class TitlePath final : public Component {
public:
    /// A waypoint for each level, at level - 1, in the space of this node's parent.
    std::vector<Vec2> path;
    int current_level = 1;
    /// How far above its waypoint it stands, and how much higher it bobs.
    static constexpr Vec2 kHover{0, 7};
    static constexpr float kBob = 5;

    /// Jumps to the newest level after the progress has changed under it.
    void moveToFrontier();

protected:
    void onStart() override;

private:
    /// Beyond either end of the path, the end.
    Vec2 placeAt(int level) const;
    Routine walk();
    void bob();
};

}  // namespace crumb
