/*
 * Builds a hidden particle node at a given place and returns it, so that the caller decides when
 * the burst is seen.
 */
#include "platform/draw/particles.h"
#include "scenes/rewards/rewards.h"

namespace crumb {

Node& addCelebration(Node& parent, std::string name, Vec2 at) {
    Node& node = parent.addChild(std::move(name)).at(at).hidden();
    // Angles from 35 to 145 degrees open a fan of 55 to either side of straight up; gravity then
    // brings the pieces down again.
    node.add<ParticleSystem>(Emitter{.sprites = {"ui/icon/star", "ui/icon/coin", "ui/light/sparkle"},
                                     .colors = {},
                                     .count = 36,
                                     .duration = 0.5F,
                                     .lifetime = {1, 1.4F},
                                     .direction = {35, 145},
                                     .speed = {220, 460},
                                     .drag = 0.8F,
                                     .gravity = {0, -620},
                                     .size = {18, 34},
                                     .spin = {-220, 220}});
    return node;
}

}  // namespace crumb
