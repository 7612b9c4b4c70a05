/*
 * Turns queued pointer, wheel and back events into polled flags and into calls on the components
 * of the touched node. `dispatch` drains the queue until a press or release takes effect, and the
 * handlers find their target by walking the node tree for the frontmost collider. A press settles
 * which node and which scroll view the later moves and the release belong to.
 */
#include "platform/input/input.h"

#include "platform/draw/painter.h"
#include "platform/input/back_catcher.h"
#include "platform/scene/world.h"
#include "platform/widgets/scroll_view.h"

namespace crumb {
namespace {

/// A finger that moves less than this many points is still tapping.
constexpr float kDragThreshold = 8;

Node* nodeOf(const Collider* collider) {
    return collider ? &collider->node() : nullptr;
}

ScrollView* scrollViewOf(const Node* node) {
    ScrollView* view = node ? node->getInParents<ScrollView>() : nullptr;
    return view && view->live() ? view : nullptr;
}

}  // namespace

struct Input::Frontmost {
    Collider* collider = nullptr;
    DepthKey depth;
};

Collider* Input::colliderAt(Vec2 point) {
    Frontmost best;
    findFrontmost(world().root(), {}, point, best);
    return best.collider;
}

void Input::findFrontmost(Node& node, const Placement& parent, Vec2 point, Frontmost& best) {
    // An inactive or untouchable node hides its whole subtree from touch, and so does a clip that
    // misses the point.
    if (!node.active_ || !node.touchable || (!node.collider_ && node.children_.empty())) return;
    const Placement place = parent.of(node);
    if (!place.clip.contains(point)) return;
    Collider* collider = node.collider_;
    if (collider && collider->live() && collider->covers(place.screen, point) &&
        (!best.collider || place.depthKey() >= best.depth)) {
        best = {collider, place.depthKey()};
    }
    for (const auto& child : node.children_) findFrontmost(*child, place, point, best);
}

void Input::dispatch() {
    wentDown_ = wentUp_ = back_ = false;
    wheel_ = 0;
    // Move, Press, Release takes two calls: the first ends after the press, the second handles the
    // release. A press while held sets no flag and so does not end the loop.
    while (!queue_.empty() && !wentDown_ && !wentUp_) {
        const Fed fed = queue_.front();
        queue_.pop_front();
        switch (fed.kind) {
            case Kind::Press: press(fed.point); break;
            case Kind::Move: move(fed.point); break;
            case Kind::Release: release(fed.point); break;
            case Kind::Wheel: turnWheel(fed.point, fed.notches); break;
            case Kind::Back: back_ = !BackCatcher::offerBack(); break;
        }
    }
}

void Input::press(Vec2 point) {
    if (held_) return;
    held_ = wentDown_ = true;
    pointer_ = pressedAt_ = point;
    pressed_ = hovered_ = nodeOf(colliderAt(point));
    scrollView_ = scrollViewOf(pressed_.get());
    scrolling_ = false;
    if (scrollView_) scrollView_->grab();
    send(pressed_, &Component::onPointerDown);
}

void Input::move(Vec2 point) {
    // The pointer is followed even when nothing is held, so the next step is measured from the
    // right place.
    const Vec2 step = point - std::exchange(pointer_, point);
    if (!held_ || step == Vec2{0}) return;
    // Inside a scroll view the finger only scrolls; no node is entered.
    if (scrollView_) return scroll(step);
    const Ref<Node> under = nodeOf(colliderAt(point));
    if (under == std::exchange(hovered_, under)) return;
    send(under, &Component::onPointerEnter);
}

// Two moves of 5 points in one direction do nothing at first, then drag by the full 10, so the
// content catches up with the finger. Clearing `pressed_` at that moment gives the node its
// pointer up early and rules out a tap on release.
void Input::scroll(Vec2 step) {
    if (scrolling_) return scrollView_->dragBy(step);
    if (glm::distance(pointer_, pressedAt_) < kDragThreshold) return;
    scrolling_ = true;
    scrollView_->dragBy(pointer_ - pressedAt_);
    send(std::exchange(pressed_, nullptr), &Component::onPointerUp);
}

void Input::release(Vec2 point) {
    if (!held_) return;
    // Must come before `held_` is cleared, since `move` would otherwise ignore the last step.
    move(point);
    held_ = false;
    wentUp_ = true;
    if (scrollView_) scrollView_->letGo();
    const Ref<Node> pressed = std::exchange(pressed_, nullptr);
    send(pressed, &Component::onPointerUp);
    // A tap needs the finger to end on the node it began on; the reference is tested again because
    // the pointer up call may have ended the node.
    if (pressed && pressed.get() == nodeOf(colliderAt(point))) send(pressed, &Component::onPointerTap);
}

void Input::turnWheel(Vec2 point, float notches) {
    wheel_ += notches;
    if (ScrollView* view = scrollViewOf(nodeOf(colliderAt(point)))) view->turnWheel(notches);
}

void Input::send(const Ref<Node>& target, void (Component::*call)()) {
    // Target and count are checked before each call, as a handler may destroy the node or change
    // its components.
    for (std::size_t i = 0; target && i < target->components_.size(); ++i) {
        Component& component = *target->components_[i];
        if (component.live_) (component.*call)();
    }
}

}  // namespace crumb
