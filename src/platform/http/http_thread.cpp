/*
 * Drives all transfers from one loop around a libcurl multi handle. add() puts a job in the queue
 * under the lock and wakes the loop, which turns queued jobs into transfers, lets libcurl work,
 * finishes what has ended and sleeps until something happens. The list of transfers belongs to the
 * loop alone; the queue is what the lock guards.
 */
#include "platform/http/http_thread.h"

#include <optional>
#include <utility>

#include "platform/core/answers.h"
#include "platform/core/process_state.h"

namespace crumb {

HttpThread& HttpThread::get() {
    // In this order, so that at exit the thread ends before the libraries under it are torn down.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    static std::optional<HttpThread> running;
    static const ResetHook stop{[] { running.reset(); }};
    // After a reset the next call starts a new thread.
    return running ? *running : running.emplace();
}

HttpThread::HttpThread() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

// The stop is requested before the wakeup, so that the loop sees it when it wakes instead of
// sleeping on. The join comes before the cleanup because the transfers leave the multi handle as
// run() returns.
HttpThread::~HttpThread() {
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void HttpThread::add(HttpRequest request, Transfer::Done done) {
    // The AwaitedAnswer lives inside the callback, and so as long as the job or transfer that
    // holds it.
    auto awaitedUntilDone = [done = std::move(done), awaited = AwaitedAnswer{}](HttpResponse response) {
        done(std::move(response));
    };
    const std::scoped_lock guard{lock_};
    queued_.push_back({std::move(request), std::move(awaitedUntilDone)});
    curl_multi_wakeup(multi_);
}

void HttpThread::run(const std::stop_token& stop) {
    constexpr int kDeadlineCheckMillis = 100;
    constexpr int kIdleMillis = 60'000;
    std::list<Transfer> transfers;
    while (!stop.stop_requested()) {
        beginQueued(transfers);
        int unfinished = 0;
        curl_multi_perform(multi_, &unfinished);
        finishEnded(transfers);
        // The deadlines are unknown to libcurl, so while transfers run the sleep is short enough
        // to check them. When idle, a wakeup ends it early.
        curl_multi_poll(multi_, nullptr, 0, transfers.empty() ? kIdleMillis : kDeadlineCheckMillis, nullptr);
    }
}

void HttpThread::beginQueued(std::list<Transfer>& transfers) {
    const std::scoped_lock guard{lock_};
    for (Job& job : std::exchange(queued_, {}))
        transfers.emplace_back(multi_, std::move(job.request), std::move(job.done));
}

void HttpThread::finishEnded(std::list<Transfer>& transfers) {
    const auto finishIf = [&transfers](CURLcode result, const auto& hasEnded) {
        transfers.remove_if([&](Transfer& transfer) {
            if (!hasEnded(transfer)) return false;
            transfer.finish(result);
            return true;
        });
    };
    int waiting = 0;
    while (const CURLMsg* news = curl_multi_info_read(multi_, &waiting)) {
        // Removing a transfer takes its handle out of the multi handle, which invalidates the
        // message, so the result and handle are copied out first.
        finishIf(news->data.result,
                 [handle = news->easy_handle](const Transfer& transfer) { return transfer.handle() == handle; });
    }
    // Comes after the messages, so a transfer that ended just past its deadline still gets its
    // real result.
    finishIf(CURLE_OPERATION_TIMEDOUT, [](const Transfer& transfer) { return transfer.overdue(); });
}

}  // namespace crumb
