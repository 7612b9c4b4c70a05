/*
 * Carries one request through libcurl and turns the outcome into an HttpResponse. The constructor
 * sets up the handle and joins the multi handle, whose driver then causes the callbacks to run.
 * They move the deadline and gather the body, and finish() hands the result to the callback given
 * at the start.
 */
#include "platform/http/transfer.h"

#include <fmt/format.h>

#include <utility>

namespace crumb {

Transfer::Transfer(CURLM* multi, HttpRequest request, Done done)
    : multi_(multi),
      request_(std::move(request)),
      done_(std::move(done)),
      deadline_(Clock::now() + request_.answerTimeout) {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, onHeader);
    // The callbacks get this address back, so the object must stay where it is until it is
    // destroyed.
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    setLimits();
    setMethod();
    // Last, when all options are set.
    curl_multi_add_handle(multi_, easy_);
}

// The handle must leave the multi handle before it is cleaned up, and the header list must outlive
// its use by the handle.
Transfer::~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

void Transfer::setLimits() {
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Requests are few and far between, so a kept connection would only go stale.
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    // Or giving up would wait for a name server that does not answer.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
}

// Only a GET follows redirects. For the other methods a redirect comes back as an error with its
// status.
void Transfer::setMethod() {
    constexpr long kMostRedirects = 5;
    if (request_.method == HttpMethod::Get) {
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    } else if (request_.method == HttpMethod::Delete) {
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "DELETE");
    } else {
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method == HttpMethod::Put ? "PUT" : "POST");
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
        // libcurl does not copy these bytes, so request_.body must stay unchanged while the
        // transfer lives. The size is given because the body may hold zero bytes.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        headers_ = curl_slist_append(nullptr, ("Content-Type: " + request_.contentType).c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    }
}

std::size_t Transfer::onHeader(char* /*bytes*/, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // The first header line of any answer, even a redirect, replaces the deadline once. By default
    // that gives 100 seconds for it to come and 300 from then on.
    if (!std::exchange(self.answerBegun_, true)) self.deadline_ = Clock::now() + self.request_.bodyTimeout;
    return size * count;
}

std::size_t Transfer::onBody(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // An answer of exactly the limit passes. With a limit of 65536 and 65000 bytes held, a chunk
    // of 1000 ends the transfer with CURLE_WRITE_ERROR, which finish() reports as too long.
    if (self.body_.size() + size * count > self.request_.sizeLimit) return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, size * count);
    return size * count;
}

// Moves the body out, so it is to be called once. Failures of the transfer leave the status at 0;
// any status but 200 keeps the body and gets an error too.
void Transfer::finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return done_({.error = "The answer is too long"});
    if (result != CURLE_OK) return done_({.error = curl_easy_strerror(result)});
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(body_)};
    if (!response.ok()) response.error = fmt::format("HTTP status {}", status);
    done_(std::move(response));
}

}  // namespace crumb
