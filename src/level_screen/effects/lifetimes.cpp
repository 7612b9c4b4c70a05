/*
 * Lets effects end by themselves: one component works out how long its node plays each time it is
 * shown, the other waits a fixed time.
 */
#include "level_screen/effects/lifetimes.h"

#include <algorithm>

#include "board_engine/zelt_utils.h"
#include "level_screen/effects/flash.h"
#include "platform/draw/particles.h"

namespace crumb {

void Lifespan::onCreate() {
    // Gathered once, so whatever is added to the node later does not count.
    for (ParticleSystem* system : node().getAll<ParticleSystem>()) systems_.emplace_back(system);
    for (const Flash* flash : node().getAll<Flash>()) flashSeconds_ = std::max(flashSeconds_, flash->length());
}

void Lifespan::onEnable() {
    const bool pooled = ZeltUtils::isPooling();
    float lifetime = flashSeconds_;
    for (const Ref<ParticleSystem>& system : systems_) {
        const Emitter& emitter = system->emitter;
        // A particle born at the end of the emission can live the full maximum: 2 s of emission
        // and 0.5 s of life take 2.5 s.
        lifetime = std::max(lifetime, emitter.lifetime.max + emitter.duration + (pooled ? 0 : emitter.startDelay));
    }
    if (pooled) {
        Pool::named(ZeltUtils::particlePoolName).despawnAfter(node(), lifetime);
    } else {
        node().destroyAfter(lifetime);
    }
}

void DestoryMe::onStart() {
    constexpr float kUsualSeconds = 3;
    if (destroytime == 0) destroytime = kUsualSeconds;
    after(destroytime, [this] { doDestroy(); });
}

}  // namespace crumb
