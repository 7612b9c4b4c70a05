// One request on its way: its libcurl handle, its deadline and the answer so far.
#pragma once

#include <curl/curl.h>

#include "platform/http/http.h"

namespace crumb {

class Transfer {
public:
    using Clock = std::chrono::steady_clock;
    using Done = std::function<void(HttpResponse)>;

    /// Joins `multi`, and leaves it when destroyed.
    Transfer(CURLM* multi, HttpRequest request, Done done);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const CURL* handle() const { return easy_; }
    bool overdue() const { return Clock::now() >= deadline_; }
    void finish(CURLcode result);

private:
    void setLimits();
    void setMethod();
    static std::size_t onHeader(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static std::size_t onBody(char* bytes, std::size_t size, std::size_t count, void* transfer);

    CURLM* multi_;
    HttpRequest request_;
    Done done_;
    Clock::time_point deadline_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
    bool answerBegun_ = false;
};

}  // namespace crumb
