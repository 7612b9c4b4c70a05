// Moves one node forwards or backwards in the order of drawing, without touching others of its template.
#pragma once

#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "platform/draw/particles.h"

namespace crumb {

class SetRenderQueue final : public Component {
public:
    static constexpr int kUsualQueue = 3000;

    explicit SetRenderQueue(int queue = kUsualQueue) : renderQueue(queue) {}

    int renderQueue;

private:
    void onStart() override {
        const bool drawsSomething = node().get<Image>() || node().get<Label>() || node().get<ParticleSystem>();
        if (drawsSomething) node().sortingOrder = renderQueue - kUsualQueue;
    }
};

}  // namespace crumb
