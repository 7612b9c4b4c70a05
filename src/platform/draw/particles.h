// Particle effects. Each particle is a function of its age, so an effect that is not drawn costs nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace crumb {

/// Each particle takes its own value between the two.
struct Spread {
    float min = 0;
    float max = min;
};

/// Lengths are in the node's units, angles in degrees.
struct Emitter {
    std::vector<std::string> sprites;  ///< Each particle shows one of them.
    std::vector<Color> colors;         ///< And is tinted by one of these, when there are any.
    int count = 12;
    float duration = 0;  ///< They are born evenly over this time; 0 is one burst.
    float startDelay = 0;
    bool loop = false;
    Spread lifetime{0.6F};
    Vec2 area{0};  ///< The box in which they are born.
    Spread direction{0, 360};
    Spread speed{0};
    float drag = 0;  ///< Speed falls by a factor of e in 1 / drag seconds.
    Vec2 gravity{0};
    Spread size{20};  ///< Width at birth.
    float endScale = 1;
    Spread angle{0};
    Spread spin{0};            ///< Degrees a second.
    float fadeIn = 0;          ///< Share of its life.
    float fadeOutFrom = 0.6F;  ///< Share of its life.
};

/// Plays whenever its node is shown. A node may carry several.
class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(Emitter settings) : emitter(std::move(settings)) {}

    Emitter emitter;
    bool realTime = false;  ///< Goes on while the game is paused.

    void play();
    void stop() { playing_ = false; }

protected:
    void onEnable() override { play(); }
    void onDraw(Painter& painter) const override;
    bool lookChanged() override;

private:
    /// Whether a particle may be alive: from the start until the last one's longest life is over, and forever in a
    /// loop.
    bool mayShow() const;

    void drawParticle(Painter& painter, std::uint32_t number, float age) const;

    double beganAt_ = 0;
    std::uint32_t seed_ = 0;
    bool playing_ = false;
    bool showed_ = false;  ///< `mayShow` when it was last asked whether its look changed.
};

}  // namespace crumb
