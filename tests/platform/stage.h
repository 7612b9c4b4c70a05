// An empty world that a test fills and steps frame by frame.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace crumb {

using Notes = std::vector<std::string>;

/// Notes every call it gets, as "name.call".
class Witness : public Component {
public:
    // Keeps a reference, so the list must outlive the component.
    explicit Witness(Notes& notes) : notes_(notes) {}

    std::function<void()> whenUpdated;

private:
    void note(const char* call) { notes_.push_back(node().name + '.' + call); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    // Updates leave no note of their own, so the notes stay the same however many frames pass.
    void onUpdate() override {
        if (whenUpdated) whenUpdated();
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onPointerDown() override { note("down"); }
    void onPointerEnter() override { note("enter"); }
    void onPointerUp() override { note("up"); }
    void onPointerTap() override { note("tap"); }

    Notes& notes_;
};

// The world and the input are shared by the whole process, so they are reset before and after each
// test. The second reset runs in the destructor's body, while notes still exists, so a Witness
// destroyed by it can still write there.
class Stage : public testing::Test {
protected:
    static constexpr float kFramesPerSecond = 45;

    Stage() { resetProcessState(); }
    ~Stage() override { resetProcessState(); }

    // Input comes before the update, and scene changes come last, after the components have run.
    static void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world().beginFrame(1 / kFramesPerSecond);
            input().dispatch();
            world().update();
            world().changeScene();
        }
    }
    // Rounds to whole frames: 0.4 seconds are 18 frames and 2 seconds are 90.
    static void wait(float duration) { frames(static_cast<int>(std::lround(duration * kFramesPerSecond))); }
    static Node& addNode(std::string name = "node") { return world().scene().addChild(std::move(name)); }

    /// What was noted since the last call.
    Notes taken() { return std::exchange(notes, {}); }

    Notes notes;
};

}  // namespace crumb
