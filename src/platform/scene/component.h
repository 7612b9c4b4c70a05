// A behaviour attached to a node, and the calls that the frame makes to it.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/motion/routine.h"

namespace crumb {

class Node;
class Painter;

class Component : public Tracked {
public:
    ~Component() override;

    /// Not yet there in the constructor.
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    /// A disabled component is not updated, drawn or touched. Its routines go on.
    void setEnabled(bool enabled);
    /// Created, enabled, and on a node that is active.
    bool live() const { return live_; }

    /// Runs a routine up to its first wait. It ends early when this node is hidden or destroyed, and does not run
    /// at all when the node is hidden now.
    RoutineHandle start(Routine routine);
    /// A routine that only waits and then calls.
    RoutineHandle after(float delay, std::function<void()> call);
    void stopRoutines();

protected:
    /// When its node first becomes active.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update; in a new scene, after every `onCreate`.
    virtual void onStart() {}
    /// Every frame. A component that does not override it is asked once and never again.
    virtual void onUpdate() { updates_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// The window was minimised (true) or restored.
    virtual void onApplicationPause(bool /*paused*/) {}
    /// The game is closing; the preferences are committed once more afterwards.
    virtual void onApplicationQuit() {}

    // Sent to the components beside a `Collider`.
    virtual void onPointerDown() {}
    /// The pointer, pressed elsewhere, came over the collider.
    virtual void onPointerEnter() {}
    /// A press that began here ended, wherever, or was taken over by a scroll view.
    virtual void onPointerUp() {}
    /// A press that began here ended here.
    virtual void onPointerTap() {}

    /// Only when a picture is wanted, before this node and its children are placed: the moment for motion that is a
    /// function of time and that no logic reads. A component that overrides neither this nor `onDraw` is asked once
    /// and never again.
    virtual void onPose() { poses_ = false; }
    virtual void onDraw(Painter& /*painter*/) const { draws_ = false; }
    /// Whether what `onDraw` gives may differ from what it gave when this was last asked. A node is painted again
    /// only when it or one of its components has changed, so a component that draws from anything but its own
    /// fields keeps this answer.
    virtual bool lookChanged() { return true; }

private:
    friend class Node;
    friend class World;
    friend class Input;
    friend class Painter;

    void refresh();
    /// Every live component that may pose or draw, for painting to look over without walking the tree.
    static std::vector<Component*>& watched();
    void watch(bool watched);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool held_ = false;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool poses_ = true;
    mutable bool draws_ = true;
    static constexpr std::size_t kUnwatched = ~std::size_t{0};
    std::size_t watchedAt_ = kUnwatched;
};

}  // namespace crumb
