// The components with which effects end themselves.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace crumb {

class ParticleSystem;

/// Each time its node is shown, removes it once the particles and flashes on it have played: back to the pool
/// "Particles" when the level pools, for good otherwise.
class Lifespan final : public Component {
private:
    void onCreate() override;
    void onEnable() override;

    std::vector<Ref<ParticleSystem>> systems_;
    float flashSeconds_ = 0;
};

/// Destroys its node a fixed time after it starts.
class DestoryMe final : public Component {
public:
    explicit DestoryMe(float delay = 0) : destroytime(delay) {}

    void doDestroy() { node().destroy(); }

    float destroytime;  ///< Seconds; 0 means 3.

private:
    void onStart() override;
};

}  // namespace crumb
