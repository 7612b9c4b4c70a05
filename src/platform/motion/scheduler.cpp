/*
 * Keeps jobs in order of due time and calls them once per frame. New waits gather in
 * `fromNextFrame_`, `beginFrame` sorts them into the two clocks' queues, and `run` advances the
 * tweens before it calls what is due. Ended jobs move from their node to `retired_`, so a job can
 * end itself while its own code is running.
 */
#include "platform/motion/scheduler.h"

#include <algorithm>

#include "platform/core/game_time.h"
#include "platform/motion/tween.h"

namespace crumb {
namespace {

class Timer final : public Job {
public:
    explicit Timer(std::function<void()> call) : call_(std::move(call)) {}

    bool isRoutine() const override { return false; }

private:
    void onDue() override {
        // Ending first takes the timer off its node; `retired_` still holds it, so `call_` stays
        // valid.
        cancel();
        call_();
    }

    std::function<void()> call_;
};

}  // namespace

void Job::cancel() {
    // Makes a second cancel harmless, since `retire` expects the job to be in its node's list.
    if (expired()) return;
    expire();
    scheduler().retire(*this);
    onCancel();
}

void Scheduler::give(Node& owner, std::unique_ptr<Job> job) {
    Job& given = *job;
    given.owner_ = &owner;
    owner.jobs_.push_back(std::move(job));
    // A node that is already destroyed takes no new work, so the job ends at once.
    if (owner.destroyed()) given.cancel();
}

void Scheduler::wakeAfter(Job& job, float seconds, bool realTime) {
    const double now = realTime ? gameTime().realNow : gameTime().now;
    // Kept out of the queues that `run` is draining; otherwise a routine that keeps waiting 0
    // seconds would hold the loop forever.
    fromNextFrame_.push_back({now + seconds, sequence_++, job, realTime});
}

void Scheduler::animate(Tween& tween) {
    tweens_.emplace_back(tween);
}

void Scheduler::startTimer(Node& owner, float seconds, std::function<void()> call) {
    wakeAfter(adopt(owner, std::make_unique<Timer>(std::move(call))), seconds);
}

void Scheduler::retire(Job& job) {
    auto& jobs = job.owner_->jobs_;
    const auto found = std::ranges::find(jobs, &job, &std::unique_ptr<Job>::get);
    retired_.push_back(std::move(*found));
    jobs.erase(found);
}

void Scheduler::beginFrame() {
    for (const Wake& wake : fromNextFrame_) (wake.realTime ? inRealTime_ : inGameTime_).push(wake);
    fromNextFrame_.clear();
}

void Scheduler::run() {
    const GameTime& time = gameTime();
    steady_ = true;
    advanceTweens();
    for (; !inRealTime_.empty() && inRealTime_.top().due <= time.realNow + kTimeSlack; inRealTime_.pop()) {
        // Due real-time jobs join the game queue as due now, so one loop calls everything in a
        // single order.
        inGameTime_.push({time.now, sequence_++, inRealTime_.top().job});
    }
    while (!inGameTime_.empty() && inGameTime_.top().due <= time.now + kTimeSlack) {
        // The reference is copied before the pop and is empty if the job has ended meanwhile.
        const Ref<Job> job = inGameTime_.top().job;
        inGameTime_.pop();
        if (job) job->onDue();
    }
}

void Scheduler::advanceTweens() {
    const GameTime& time = gameTime();
    // By index, and only those that are there now: a value tween's setter may start others.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween) continue;
        const double now = tween->realTime_ ? time.realNow : time.now;
        if (tween->loop_ == Loop::Once && now - tween->startsAt_ >= -kTimeSlack) steady_ = false;
        if (!tween->advance(now)) continue;
        // A tween that began at 1.0 and lasts 0.2 is due at 1.2, ahead of a timer for 1.21 in the
        // same frame. A real-time end cannot be compared with game time, so it counts as now.
        const double endedAt = tween->realTime_ ? time.now : tween->startsAt_ + tween->duration_;
        inGameTime_.push({endedAt, sequence_++, Ref<Job>{tween}});
    }
    std::erase_if(tweens_, [](const Ref<Tween>& tween) { return !tween; });
}

}  // namespace crumb
