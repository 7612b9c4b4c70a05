// A thread that does jobs one after another. It starts with the first of them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/answers.h"

namespace crumb {

/// Destroying it waits for the job in hand and drops the rest.
class Worker {
public:
    /// The job counts as an awaited answer until it is done.
    void run(std::function<void()> job);

private:
    struct Job {
        std::function<void()> work;
        AwaitedAnswer awaited;
    };

    std::optional<Job> nextJob(const std::stop_token& stop);

    std::mutex lock_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread thread_;  // last, so that it ends before what it uses
};

}  // namespace crumb
