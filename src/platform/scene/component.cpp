/*
 * Turns the switches of a component and its node into life cycle calls, and ties routines to the
 * node they run on. Attaching, enabling and activating all end in `refresh`, which compares the
 * wanted state with the last one and acts only on a difference.
 */
#include "platform/scene/component.h"

#include "platform/motion/routine_run.h"
#include "platform/motion/scheduler.h"
#include "platform/scene/world.h"

namespace crumb {
namespace {

Routine callAfter(float delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

}  // namespace

Component::~Component() {
    watch(false);
}

// Never freed: components that are still there at exit may reach for it.
std::vector<Component*>& Component::watched() {
    static auto* const all = new std::vector<Component*>;
    return *all;
}

void Component::watch(bool watched) {
    if (watched == (watchedAt_ != kUnwatched)) return;
    std::vector<Component*>& all = Component::watched();
    if (watched) {
        watchedAt_ = all.size();
        all.push_back(this);
        return;
    }
    // The last entry fills the gap, so removal needs no shifting but changes the order. Clearing
    // `watchedAt_` comes last because this may itself be the last entry.
    all[watchedAt_] = all.back();
    all[watchedAt_]->watchedAt_ = watchedAt_;
    all.pop_back();
    watchedAt_ = kUnwatched;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

RoutineHandle Component::start(Routine routine) {
    if (!node_->active()) return {};
    RoutineRun& run = scheduler().adopt(*node_, std::make_unique<RoutineRun>(std::move(routine), *this));
    // Taken before `resume`, which may already run the routine to its end.
    const RoutineHandle handle{Ref<Job>{run}};
    run.resume();
    return handle;
}

RoutineHandle Component::after(float delay, std::function<void()> call) {
    return start(callAfter(delay, std::move(call)));
}

void Component::stopRoutines() {
    node_->cancelJobs(
        [this](const Job& job) { return job.isRoutine() && static_cast<const RoutineRun&>(job).startedBy(*this); });
}

void Component::refresh() {
    if (held_) return;
    if (!created_ && node_->active()) {
        created_ = true;
        onCreate();
    }
    // Worked out after `onCreate`, which may have switched the component or its node. `live_` is
    // stored before the callbacks, so a nested `refresh` sees the new state.
    const bool live = enabled_ && node_->active();
    if (live == live_) return;
    live_ = live;
    watch(live && (poses_ || draws_));
    node_->markChanged();
    if (!live) return onDisable();
    if (!started_) world().unstarted_.emplace_back(this);
    onEnable();
}

}  // namespace crumb
