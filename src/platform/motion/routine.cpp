/*
 * Runs nested coroutines as one job: `frames_` is a stack whose top is the innermost routine, and
 * a wait hands the whole run to the scheduler.
 */
#include "platform/motion/routine.h"

#include "platform/motion/routine_run.h"
#include "platform/motion/scheduler.h"

namespace crumb {

void Routine::await_suspend(Frame caller) const {
    caller.promise().run->enter(frame_);
}

void Wait::await_suspend(Routine::Frame caller) const {
    scheduler().wakeAfter(*caller.promise().run, seconds, realTime);
}

void RoutineHandle::stop() {
    if (run_) run_->cancel();
}

RoutineRun::RoutineRun(Routine routine, const Component& starter) : root_(std::move(routine)), starter_(&starter) {
    enter(root_->frame_);
}

void RoutineRun::enter(Routine::Frame frame) {
    frame.promise().run = this;
    frames_.push_back(frame);
}

void RoutineRun::resume() {
    running_ = true;
    runFrames();
    running_ = false;
    // Ending goes through `cancel`, which leaves `root_` alone while running; the frames are
    // destroyed only after control has left them.
    if (frames_.empty()) cancel();
    if (expired()) root_.reset();
}

void RoutineRun::runFrames() {
    while (!frames_.empty() && !expired()) {
        const Routine::Frame innermost = frames_.back();
        innermost.resume();
        // A finished frame gives way to its awaiter, a newly entered one runs at once, and an
        // unchanged top is waiting.
        if (innermost.done()) {
            frames_.pop_back();
        } else if (frames_.back() == innermost) {
            return;
        }
    }
}

void RoutineRun::onCancel() {
    if (!running_) root_.reset();
}

}  // namespace crumb
