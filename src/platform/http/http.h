// The HTTP client. Requests run on a thread of their own, and their answers reach the main thread in a later frame.
// Only http and https are fetched, and certificates are checked.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/motion/routine.h"

namespace crumb {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body{};
    std::string contentType{};
    /// A longer answer fails.
    std::size_t sizeLimit = 64 * 1024;
    /// For the answer to begin, and then for the rest of it.
    std::chrono::milliseconds answerTimeout = std::chrono::seconds{100};
    std::chrono::milliseconds bodyTimeout = std::chrono::seconds{300};
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came.
    std::string body{};
    /// Empty for status 200. It never quotes the address, which may hold a key.
    std::string error{};

    bool ok() const { return status == 200; }
};

/// `answered` is called once, unless `receiver` is gone by then.
void sendHttp(HttpRequest request, Tracked& receiver, std::function<void(const HttpResponse&)> answered);

/// The same for a routine to await. Name the request in a statement of its own first.
Routine fetch(HttpRequest request, HttpResponse& response);

/// Fetches a picture and turns it into a JPEG, off the main thread. An answer that is no picture fails.
Routine fetchAsJpeg(std::string url, HttpResponse& response);

/// Makes any text safe as one part of a path or one value of a query.
std::string percentEncode(std::string_view text);

/// A server's address, with or without a slash at its end, and a path that starts with one.
std::string joinUrl(std::string_view server, std::string_view path);

}  // namespace crumb
