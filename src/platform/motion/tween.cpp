/*
 * Builds timed changes of a node's fields and carries them out step by step. The free functions
 * below reach startTween(), which gives a new Tween to the scheduler and returns it for chained
 * settings. A tween works through two closures in turn: begin_ reads the starting value once the
 * delay is over and yields apply_, which advance() then calls with an eased share of the way.
 * onDue() closes the tween and makes the follow-up call.
 */
#include "platform/motion/tween.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/spline.hpp>

#include "platform/core/game_time.h"
#include "platform/motion/scheduler.h"

namespace crumb {
namespace {

constexpr float kShakesPerSecond = 12;

Tween& startTween(Node& node, float duration, Tween::Begin begin) {
    Tween& tween = scheduler().adopt(node, std::make_unique<Tween>(duration, std::move(begin)));
    scheduler().animate(tween);
    return tween;
}

/// Exactly `to` at the end, which the usual formula is not.
template <class Value>
Value between(Value from, Value to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}

template <class Value>
Tween& tweenField(Node& node, Value& field, Value target, float duration) {
    // The field is held by reference for the whole tween, so it must be part of `node`, whose end
    // also ends the tween.
    return startTween(node, duration, [&field, target]() -> Tween::Apply {
        return [&field, from = field, target](float share) { field = between(from, target, share); };
    });
}

/// Each leg of the path gets time in proportion to its length.
Vec3 pointAlong(const std::vector<Vec3>& path, float share) {
    const std::size_t last = path.size() - 1;
    // A share beyond 1, as an overshooting ease gives, stays on the last point.
    if (last == 0 || share >= 1) return path[last];
    const auto legLength = [&path](std::size_t leg) { return glm::distance(path[leg], path[leg + 1]); };
    float way = 0;
    for (std::size_t leg = 0; leg < last; ++leg) way += legLength(leg) * share;
    std::size_t leg = 0;
    // With legs of 3 and 1 and a share of 0.875, `way` is 3.5; the first leg takes 3, which leaves
    // the point halfway along the second.
    for (; leg + 1 < last && way > legLength(leg); ++leg) way -= legLength(leg);
    const Vec3 from = path[leg];
    const Vec3 to = path[leg + 1];
    // The curve needs a neighbour on both sides; at the ends of the path one is made by mirroring
    // the leg.
    const Vec3 before = leg > 0 ? path[leg - 1] : 2.F * from - to;
    const Vec3 beyond = leg + 1 < last ? path[leg + 2] : 2.F * to - from;
    return glm::catmullRom(before, from, to, beyond, from == to ? 0 : way / legLength(leg));
}

}  // namespace

Tween::Tween(float duration, Begin begin) : begin_(std::move(begin)), startsAt_(gameTime().now), duration_(duration) {}

Tween& Tween::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::delay(float seconds) {
    startsAt_ += seconds;
    return *this;
}

Tween& Tween::loop(Loop mode) {
    loop_ = mode;
    return *this;
}

Tween& Tween::realTime() {
    // Moves the start to the other clock and keeps the delay that is left: with now at 10, realNow
    // at 14 and a start at 10.5, it becomes 14.5. The flag keeps a second call from shifting it
    // again.
    if (!realTime_) startsAt_ += gameTime().realNow - gameTime().now;
    realTime_ = true;
    return *this;
}

Tween& Tween::then(std::function<void()> call) {
    // There is one slot, so a later call replaces an earlier one.
    then_ = std::move(call);
    return *this;
}

Tween& Tween::then(Tracked& listener, std::function<void()> call) {
    return then([alive = Ref<Tracked>{listener}, call = std::move(call)] {
        if (alive) call();
    });
}

bool Tween::advance(double now) {
    const double age = now - startsAt_;
    if (age < -kTimeSlack) return false;
    // An empty apply_ marks a tween that has not begun, so begin_ runs once.
    if (!apply_) apply_ = begin_();
    // The last step passes 1 without easing, so the target is met exactly. Without a duration even
    // a looping tween ends here, before the division below.
    if (duration_ <= 0 || (loop_ == Loop::Once && age + kTimeSlack >= duration_)) {
        apply_(1);
        return true;
    }
    double share = age / duration_;
    if (loop_ == Loop::Restart) share = std::fmod(share, 1);
    // Goes up and back down: an age of 1.25 durations gives 1 - |1 - 1.25| = 0.75.
    if (loop_ == Loop::PingPong) share = 1 - std::abs(1 - std::fmod(share, 2));
    apply_(eased(ease_, static_cast<float>(share)));
    // A tween that loops is the steady motion of something at rest, which the window may show at a lower rate.
    if (owner_ && loop_ != Loop::Once) owner_->moveSteadily();
    return false;
}

void Tween::onDue() {
    cancel();
    if (then_) then_();
}

Tween& moveTo(Node& node, Vec3 target, float duration) {
    return startTween(node, duration, [&node, target]() -> Tween::Apply {
        return [&node, from = node.position(), target](float share) { node.setPosition(between(from, target, share)); };
    });
}

Tween& moveLocalTo(Node& node, Vec3 target, float duration) {
    return tweenField(node, node.localPosition, target, duration);
}

Tween& moveAtSpeed(Node& node, Vec3 target, float unitsPerSecond) {
    // The distance is measured now, not after a delay: 6 units at 3 per second take 2 seconds.
    return moveTo(node, target, glm::distance(node.position(), target) / unitsPerSecond);
}

Tween& moveAlong(Node& node, std::vector<Vec3> path, float duration) {
    return tweenValue(node, 0, 1, duration,
                      [&node, path = std::move(path)](float share) { node.setPosition(pointAlong(path, share)); });
}

Tween& scaleTo(Node& node, Vec3 target, float duration) {
    return tweenField(node, node.localScale, target, duration);
}

Tween& scaleTo(Node& node, float target, float duration) {
    return scaleTo(node, Vec3{target, target, node.localScale.z}, duration);
}

Tween& rotateTo(Node& node, float degrees, float duration) {
    // Degrees are plain numbers here: from 350 to 10 the node turns back through 180.
    return tweenField(node, node.angle, degrees, duration);
}

Tween& rotateBy(Node& node, float degrees, float duration) {
    // The target is fixed at the call: 90 from an angle of 30 means 120, whatever the angle is
    // once a delay is over.
    return rotateTo(node, node.angle + degrees, duration);
}

Tween& shake(Node& node, Vec3 amount, float duration) {
    // A swing goes to both sides and so counts as two shakes: one second has 6 swings, and a very
    // short shake still has 2.
    const float swings = std::max(2.F, duration * kShakesPerSecond / 2);
    // Only the change of the swing is applied, so that two shakes at once still end where they began.
    return tweenValue(node, 0, 1, duration, [&node, amount, swings, applied = Vec3{0}](float share) mutable {
        // The last factor falls to 0 at the end, so the offset vanishes there even if the swings
        // are not a whole number.
        const Vec3 swing = amount * std::sin(share * swings * glm::two_pi<float>()) * (1 - share);
        node.localPosition += swing - std::exchange(applied, swing);
    });
}

Tween& fadeTo(Node& node, float alpha, float duration) {
    return tweenField(node, node.alpha, alpha, duration);
}

Tween& tweenValue(Node& owner, float from, float to, float duration, std::function<void(float)> set) {
    return startTween(owner, duration, [from, to, set = std::move(set)]() mutable -> Tween::Apply {
        // `set` is moved on rather than copied, which relies on begin_ running only once.
        return [from, to, set = std::move(set)](float share) { set(between(from, to, share)); };
    });
}

}  // namespace crumb
