/*
 * Sends requests to the HTTP thread and brings their answers back through postAnswer. The routines
 * wait on an Inbox in their own frame, which a posted callback fills and collect empties.
 * fetchAsJpeg chains two such waits, one for the download and one for the conversion on a worker.
 */
#include "platform/http/http.h"

#include <fmt/format.h>

#include <optional>

#include "platform/assets/picture.h"
#include "platform/core/worker.h"
#include "platform/http/http_thread.h"

namespace crumb {
namespace {

constexpr std::size_t kPictureSizeLimit = 4 * 1024 * 1024;

/// Where a routine's answer is left. It lives in the routine's frame, so a routine that has ended gets none.
struct Inbox : Tracked {
    std::optional<HttpResponse> answer;
};

// Returns without waiting if the answer is there already. The answer is moved out, so an inbox
// serves one wait.
Routine collect(Inbox& inbox, HttpResponse& response) {
    while (!inbox.answer) co_await realSeconds(0);
    response = std::move(*inbox.answer);
}

HttpResponse asJpeg(const HttpResponse& picture) {
    std::optional<std::string> jpeg = encodeJpeg(picture.body);
    if (!jpeg) return {.error = "The answer is no picture"};
    return {.status = picture.status, .body = std::move(*jpeg)};
}

void convertOffThread(HttpResponse picture, Inbox& inbox) {
    static Worker converter;
    // The worker only passes the inbox's address along. It is written in the posted callback,
    // which is tied to the receiver.
    converter.run([picture = std::move(picture), receiver = Ref<Tracked>{inbox}, &inbox] {
        // The capture is evaluated here, so the conversion runs on the worker and only its result
        // is posted.
        postAnswer(receiver, [&inbox, jpeg = asJpeg(picture)] { inbox.answer = jpeg; });
    });
}

}  // namespace

void sendHttp(HttpRequest request, Tracked& receiver, std::function<void(const HttpResponse&)> answered) {
    auto post = [receiver = Ref<Tracked>{receiver}, answered = std::move(answered)](HttpResponse response) {
        postAnswer(receiver, [answered, response = std::move(response)] { answered(response); });
    };
    if (request.url.starts_with("http://") || request.url.starts_with("https://")) {
        HttpThread::get().add(std::move(request), std::move(post));
    } else {
        // A refused address is answered by the same path as any other, not by a direct call from
        // within sendHttp.
        post({.error = "Not an http or https address"});
    }
}

Routine fetch(HttpRequest request, HttpResponse& response) {
    Inbox inbox;
    sendHttp(std::move(request), inbox, [&inbox](const HttpResponse& answer) { inbox.answer = answer; });
    co_await collect(inbox, response);
}

Routine fetchAsJpeg(std::string url, HttpResponse& response) {
    const HttpRequest request{.url = std::move(url), .sizeLimit = kPictureSizeLimit};
    co_await fetch(request, response);
    // The failed response stays as it is, so the caller sees its status and error.
    if (!response.ok()) co_return;
    Inbox inbox;
    convertOffThread(std::move(response), inbox);
    co_await collect(inbox, response);
}

// Works byte by byte: "a b/c" becomes "a%20b%2Fc", and ".." becomes "%2E%2E" while "a.b" stays.
std::string percentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    // A part of a path that is only dots would climb out of its folder.
    const bool onlyDots = text.find_first_not_of('.') == std::string_view::npos;
    std::string encoded;
    for (const char letter : text) {
        const bool plain = !onlyDots && kUnreserved.find(letter) != std::string_view::npos;
        // Without the cast, a byte above 127 could be a negative char and be written with a minus
        // sign.
        encoded += plain ? std::string{letter} : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

std::string joinUrl(std::string_view server, std::string_view path) {
    if (server.ends_with('/')) server.remove_suffix(1);
    return fmt::format("{}{}", server, path);
}

}  // namespace crumb
