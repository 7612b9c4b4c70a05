// The one thread on which all requests run side by side. It starts with the first of them.
#pragma once

#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/transfer.h"

namespace crumb {

/// A reset of the process ends it, as the exit does, without waiting for any server.
class HttpThread {
public:
    static HttpThread& get();

    HttpThread();
    ~HttpThread();
    HttpThread(const HttpThread&) = delete;
    HttpThread& operator=(const HttpThread&) = delete;

    /// `done` is called on this thread.
    void add(HttpRequest request, Transfer::Done done);

private:
    struct Job {
        HttpRequest request;
        Transfer::Done done;
    };

    void run(const std::stop_token& stop);
    void beginQueued(std::list<Transfer>& transfers);
    void finishEnded(std::list<Transfer>& transfers);

    CURLM* multi_ = curl_multi_init();
    std::mutex lock_;
    std::vector<Job> queued_;
    std::jthread thread_;
};

}  // namespace crumb
