// A started routine together with the routines that it is awaiting.
#pragma once

#include <optional>
#include <vector>

#include "platform/motion/job.h"
#include "platform/motion/routine.h"

namespace crumb {

class Component;

class RoutineRun final : public Job {
public:
    RoutineRun(Routine routine, const Component& starter);

    bool isRoutine() const override { return true; }
    bool startedBy(const Component& component) const { return starter_ == &component; }

    /// Runs to the next wait, or to the end.
    void resume();
    void enter(Routine::Frame frame);

private:
    void onDue() override { resume(); }
    void onCancel() override;
    void runFrames();

    std::optional<Routine> root_;  // destroying it destroys the frames it awaits
    std::vector<Routine::Frame> frames_;
    const Component* starter_;
    bool running_ = false;
};

}  // namespace crumb
