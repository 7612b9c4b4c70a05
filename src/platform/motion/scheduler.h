// Runs the routines, tweens and timers of all nodes. The game reaches it only through those.
#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "platform/core/process_state.h"
#include "platform/motion/job.h"

namespace crumb {

class Tween;

/// Sums of frame steps miss round times by a hair; 0.2 s must still be nine frames.
inline constexpr double kTimeSlack = 1e-4;

class Scheduler {
public:
    /// Gives the job to its node.
    template <class T>
    T& adopt(Node& owner, std::unique_ptr<T> job) {
        T& adopted = *job;
        give(owner, std::move(job));
        return adopted;
    }

    /// Never in the current frame.
    void wakeAfter(Job& job, float seconds, bool realTime = false);
    void animate(Tween& tween);
    /// Calls after a game time, whether the node is shown or not.
    void startTimer(Node& owner, float seconds, std::function<void()> call);

    /// Takes an ended job from its node. It is freed by `freeRetired`, since it may still be running.
    void retire(Job& job);

    void beginFrame();
    void run();
    void freeRetired() { retired_.clear(); }
    /// Whether the last run moved nothing but what loops: no tween that ends was under way.
    bool movedOnlySteadily() const { return steady_; }

private:
    struct Wake {
        double due;
        long sequence;
        Ref<Job> job;
        bool realTime = false;

        bool operator>(const Wake& o) const { return due != o.due ? due > o.due : sequence > o.sequence; }
    };
    using Queue = std::priority_queue<Wake, std::vector<Wake>, std::greater<>>;

    static void give(Node& owner, std::unique_ptr<Job> job);
    void advanceTweens();

    Queue inGameTime_;
    Queue inRealTime_;
    std::vector<Wake> fromNextFrame_;
    std::vector<Ref<Tween>> tweens_;
    std::vector<std::unique_ptr<Job>> retired_;
    long sequence_ = 0;
    bool steady_ = true;
};

inline Scheduler& scheduler() {
    return processWide<Scheduler>();
}

}  // namespace crumb
