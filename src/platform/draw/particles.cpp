/*
 * Draws particle effects without storing any particle. play() notes a start time and a seed; from
 * these and the clock, onDraw works out which particles have been born and may still be alive.
 * drawParticle then replays each one's random draws from its number, so it looks the same in every
 * frame. lookChanged answers from the same clock and settings, without drawing.
 */
#include "platform/draw/particles.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/assets/sprite.h"
#include "platform/core/game_time.h"
#include "platform/core/random.h"
#include "platform/draw/painter.h"

namespace crumb {
namespace {

/// The same seed gives the same draws every frame, which is all the memory a particle has.
class Traits {
public:
    explicit Traits(std::uint32_t seed) : state_(seed) {}

    // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never 1.
    // oneOf needs that, or it would index past the end.
    float unit() {
        state_ = state_ * 747796405U + 2891336453U;
        const std::uint32_t mixed = ((state_ >> ((state_ >> 28U) + 4U)) ^ state_) * 277803737U;
        return static_cast<float>((mixed ^ (mixed >> 22U)) >> 8U) / (1U << 24U);
    }
    float within(Spread spread) { return glm::mix(spread.min, spread.max, unit()); }
    const auto& oneOf(const auto& items) { return items[static_cast<std::size_t>(unit() * items.size())]; }

private:
    std::uint32_t state_;
};

// With fadeOutFrom at 0.6, a life of 0.8 gives 0.2 / 0.4 = 0.5. A share of 0 for fadeIn or 1 for
// fadeOutFrom never reaches its division, as life stays from 0 to below 1.
float opacity(const Emitter& emitter, float life) {
    if (life < emitter.fadeIn) return life / emitter.fadeIn;
    return life > emitter.fadeOutFrom ? (1 - life) / (1 - emitter.fadeOutFrom) : 1;
}

double clockOf(const ParticleSystem& system) {
    return system.realTime ? gameTime().realNow : gameTime().now;
}

}  // namespace

void ParticleSystem::play() {
    playing_ = true;
    beganAt_ = clockOf(*this);
    seed_ = effectRandom().range(0, std::numeric_limits<int>::max());
}

bool ParticleSystem::mayShow() const {
    if (!playing_ || emitter.sprites.empty()) return false;
    // Negative during the start delay, which still counts as showing.
    const auto elapsed = static_cast<float>(clockOf(*this) - beganAt_) - emitter.startDelay;
    return emitter.loop || elapsed < emitter.duration + emitter.lifetime.max;
}

bool ParticleSystem::lookChanged() {
    const bool shows = mayShow();
    // The frame after the last particle is gone, it is gone from the picture too.
    const bool showed = std::exchange(showed_, shows);
    return showed || shows;
}

void ParticleSystem::onDraw(Painter& painter) const {
    if (!playing_ || emitter.sprites.empty()) return;
    const auto elapsed = static_cast<float>(clockOf(*this) - beganAt_) - emitter.startDelay;
    // A burst has no duration to repeat by, so in a loop it comes again after the longest
    // lifetime.
    const float period = emitter.duration > 0 ? emitter.duration : emitter.lifetime.max;
    for (int i = 0; i < emitter.count; ++i) {
        const float sinceFirstBirth =
            elapsed - emitter.duration * static_cast<float>(i) / static_cast<float>(emitter.count);
        // Later particles are born no earlier, so none of them is due either.
        if (sinceFirstBirth < 0) return;
        // In a loop, particles of earlier rounds may still be alive.
        for (int round = emitter.loop ? static_cast<int>(sinceFirstBirth / period) : 0; round >= 0; --round) {
            // Rounds run from newest to oldest, so the first that is too old ends the search. With
            // a period of 1, a longest lifetime of 2.5 and 3.2 seconds since the first birth, ages
            // 0.2, 1.2 and 2.2 are drawn and 3.2 stops.
            const float age = sinceFirstBirth - static_cast<float>(round) * period;
            if (age >= emitter.lifetime.max) break;
            drawParticle(painter, round * emitter.count + i, age);
        }
    }
}

void ParticleSystem::drawParticle(Painter& painter, std::uint32_t number, float age) const {
    // What is drawn from here on depends on the order of the calls, so a new trait put between
    // them changes the look of all that follow.
    Traits traits{seed_ + number * 0x9e3779b9U};
    const float life = age / traits.within(emitter.lifetime);
    const Sprite* sprite = findSprite(traits.oneOf(emitter.sprites));
    if (life >= 1 || !sprite) return;

    const Vec2 birthplace = (Vec2{traits.unit(), traits.unit()} - 0.5F) * emitter.area;
    const float speed = traits.within(emitter.speed);
    const Vec2 velocity = rotated({speed, 0}, traits.within(emitter.direction));
    // The integral of a speed that decays with drag: it nears 1 / drag, and with drag 2 and age 1
    // it is about 0.43.
    const float glide = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    const Vec2 place = birthplace + velocity * glide + emitter.gravity * (age * age / 2);

    const float width = traits.within(emitter.size) * glm::mix(1.F, emitter.endScale, life);
    const float spin = traits.within(emitter.spin);
    const float angle = traits.within(emitter.angle) + spin * age;
    Color color = emitter.colors.empty() ? Color{} : traits.oneOf(emitter.colors);
    color.a *= opacity(emitter, life);
    painter.sprite(*sprite, place, sprite->size * (width / sprite->size.x), color, angle);
}

}  // namespace crumb
