/*
 * Queues jobs under a lock and runs them in order on one thread, which sleeps in `nextJob` while
 * there are none.
 */
#include "platform/core/worker.h"

namespace crumb {

void Worker::run(std::function<void()> job) {
    const std::scoped_lock guard{lock_};
    jobs_.push_back({std::move(job)});
    wake_.notify_one();
    if (thread_.joinable()) return;
    thread_ = std::jthread{[this](const std::stop_token& stop) {
        while (const auto next = nextJob(stop)) next->work();
    }};
}

std::optional<Worker::Job> Worker::nextJob(const std::stop_token& stop) {
    std::unique_lock guard{lock_};
    wake_.wait(guard, stop, [this] { return !jobs_.empty(); });
    // Tested even when jobs remain, which is how a stop drops them.
    if (stop.stop_requested()) return std::nullopt;
    // `AwaitedAnswer` is copied here, so the count goes 1, 2, 1 and never touches 0 before the
    // work is done.
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace crumb
