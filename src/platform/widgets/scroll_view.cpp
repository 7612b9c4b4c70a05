#include "platform/widgets/scroll_view.h"

#include <algorithm>

#include "platform/core/game_time.h"
#include "platform/draw/painter.h"

namespace crumb {
namespace {

constexpr float kFriction = 4;        // gliding slows by a factor of e in 1 / kFriction seconds
constexpr float kRestingSpeed = 8;    // units a second
constexpr float kWheelGlide = 140;    // units a notch
constexpr float kSpeedMemory = 0.4F;  // how much of the last frame's speed a drag keeps, to smooth an uneven hand

}  // namespace

float ScrollView::offset() const {
    return content->localPosition[component()];
}

void ScrollView::scrollTo(float position) {
    velocity_ = 0;
    moveBy(position - offset());
}

void ScrollView::grab() {
    held_ = true;
    velocity_ = draggedThisFrame_ = 0;
}

void ScrollView::dragBy(Vec2 points) {
    const float distance = points[component()] / Placement::from(node()).screen.scale[component()];
    draggedThisFrame_ += distance;
    moveBy(distance);
}

void ScrollView::letGo() {
    held_ = false;
}

void ScrollView::turnWheel(float notches) {
    velocity_ += notches * kWheelGlide * kFriction * (axis == Axis::Vertical ? -1.F : 1.F);
}

void ScrollView::onUpdate() {
    const float step = gameTime().realDelta;
    if (step <= 0) return;
    if (held_) {
        velocity_ = glm::mix(std::exchange(draggedThisFrame_, 0) / step, velocity_, kSpeedMemory);
    } else if (std::abs(velocity_) > kRestingSpeed) {
        moveBy(velocity_ * step);
        velocity_ *= std::exp(-kFriction * step);
    }
}

void ScrollView::moveBy(float distance) {
    const float wanted = offset() + distance;
    const float allowed = std::clamp(wanted, minOffset, std::max(minOffset, maxOffset));
    content->localPosition[component()] = allowed;
    if (allowed != wanted) velocity_ = 0;
}

}  // namespace crumb
