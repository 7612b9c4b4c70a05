// Changes of a node over time.
//
//     moveTo(piece, target, 0.3F).ease(Ease::OutBack).then(*this, [this] { landed(); });
//
// A tween belongs to its node: it goes on while the node is hidden and dies when it is destroyed or re-pooled. It
// starts from the value the node has when its delay is over. Keep it as a `Ref<Tween>` to cancel it.
#pragma once

#include <functional>
#include <vector>

#include "platform/motion/ease.h"
#include "platform/motion/job.h"
#include "platform/scene/node.h"

namespace crumb {

enum class Loop { Once, Restart, PingPong };

class Tween final : public Job {
public:
    /// Sets the node for an eased share of the way.
    using Apply = std::function<void(float)>;
    /// Called when the delay is over, to read the starting value.
    using Begin = std::function<Apply()>;

    Tween(float duration, Begin begin);

    /// Linear unless set.
    Tween& ease(Ease curve);
    Tween& delay(float seconds);
    Tween& loop(Loop mode);
    /// Runs while the game is paused.
    Tween& realTime();
    /// Called at the end, unless the tween was cancelled.
    Tween& then(std::function<void()> call);
    /// The same, and only while `listener` exists: for a call into something other than the moving node.
    Tween& then(Tracked& listener, std::function<void()> call);

    bool isRoutine() const override { return false; }

private:
    friend class Scheduler;

    /// True once it has reached its end.
    bool advance(double now);
    void onDue() override;

    Begin begin_;
    Apply apply_;
    std::function<void()> then_;
    double startsAt_;
    float duration_;
    Ease ease_ = Ease::Linear;
    Loop loop_ = Loop::Once;
    bool realTime_ = false;
};

// Positions are in the world unless the name says local.
Tween& moveTo(Node& node, Vec3 target, float duration);
Tween& moveLocalTo(Node& node, Vec3 target, float duration);
Tween& moveAtSpeed(Node& node, Vec3 target, float unitsPerSecond);
/// Along a smooth curve through all the points, from the first.
Tween& moveAlong(Node& node, std::vector<Vec3> path, float duration);
Tween& scaleTo(Node& node, Vec3 target, float duration);
Tween& scaleTo(Node& node, float target, float duration);
Tween& rotateTo(Node& node, float degrees, float duration);
Tween& rotateBy(Node& node, float degrees, float duration);
/// Swings about its local place by `amount`, less and less, and ends where it began.
Tween& shake(Node& node, Vec3 amount, float duration);
Tween& fadeTo(Node& node, float alpha, float duration);
Tween& tweenValue(Node& owner, float from, float to, float duration, std::function<void(float)> set);

}  // namespace crumb
