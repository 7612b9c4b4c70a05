// The one finger and the back key: fed by a back end, read by polling or through colliders.
#pragma once

#include <deque>

#include "platform/core/process_state.h"
#include "platform/input/collider.h"

namespace crumb {

class ScrollView;
struct Placement;

class Input {
public:
    /// In screen points; where it last was when it is not held.
    Vec2 pointer() const { return pointer_; }
    bool pointerWentDown() const { return wentDown_; }
    bool pointerHeld() const { return held_; }
    bool pointerWentUp() const { return wentUp_; }
    bool backPressed() const { return back_; }
    /// Notches turned this frame, positive away from the player.
    float wheel() const { return wheel_; }

    /// The collider that a touch there would go to.
    static Collider* colliderAt(Vec2 point);

    // For back ends. What is fed takes effect in the next `dispatch`.
    void feedPress(Vec2 point) { queue_.push_back({Kind::Press, point}); }
    void feedMove(Vec2 point) { queue_.push_back({Kind::Move, point}); }
    void feedRelease(Vec2 point) { queue_.push_back({Kind::Release, point}); }
    void feedWheel(Vec2 point, float notches) { queue_.push_back({Kind::Wheel, point, notches}); }
    void feedBack() { queue_.push_back({Kind::Back}); }
    /// The first step of a frame. A press or a release ends the frame's share, so that polling sees each of them.
    void dispatch();
    bool idle() const { return queue_.empty(); }

private:
    enum class Kind { Press, Move, Release, Wheel, Back };
    struct Frontmost;
    struct Fed {
        Kind kind;
        Vec2 point{0};
        float notches = 0;
    };

    void press(Vec2 point);
    void move(Vec2 point);
    void scroll(Vec2 step);
    void release(Vec2 point);
    void turnWheel(Vec2 point, float notches);
    static void send(const Ref<Node>& target, void (Component::*call)());
    static void findFrontmost(Node& node, const Placement& parent, Vec2 point, Frontmost& best);

    std::deque<Fed> queue_;
    Vec2 pointer_{0};
    Vec2 pressedAt_{0};
    float wheel_ = 0;
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool back_ = false;
    bool scrolling_ = false;
    Ref<Node> pressed_;
    Ref<Node> hovered_;
    Ref<ScrollView> scrollView_;
};

inline Input& input() {
    return processWide<Input>();
}

}  // namespace crumb
