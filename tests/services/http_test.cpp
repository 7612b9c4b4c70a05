/*
 * Sends requests through sendHttp to a loopback server and checks the response that comes back.
 * Answers arrive in the background and reach their callback only when deliverAnswers runs, so
 * answerTo sends, waits, delivers and then returns the result. A failed request does not throw: it
 * gives an error text, and where nothing was fetched, status 0 and an empty body.
 */
#include "platform/http/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/core/answers.h"
#include "support/loopback_server.h"

namespace crumb {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpResponse answerTo(HttpRequest request) {
    // Has to live until deliverAnswers, since an answer whose receiver is gone is dropped.
    Tracked receiver;
    std::optional<HttpResponse> answer;
    sendHttp(std::move(request), receiver, [&answer](const HttpResponse& response) { answer = response; });
    awaitAnswers();
    EXPECT_FALSE(answer) << "answers wait for the frame";
    deliverAnswers();
    // Throws if no answer was delivered, which fails the test instead of reading an empty
    // optional.
    return answer.value();
}

TEST(Http, GivesTheStatusAndBodyOfEveryWholeAnswer) {
    LoopbackServer server;
    server.on("GET /old", {.status = 302, .location = "/new"});
    server.on("GET /new", {"fresh"});
    server.on("GET /broken", {"sorry", 500});
    EXPECT_EQ(answerTo({server.url() + "/old"}).body, "fresh");

    const HttpResponse broken = answerTo({server.url() + "/broken?key=secret"});
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "sorry");
    // The match is exact, so neither the address nor the key in its query may show up in the
    // error.
    EXPECT_EQ(broken.error, "HTTP status 500");
}

TEST(Http, FetchesNothingButHttp) {
    LoopbackServer server;
    server.on("GET /", {.status = 302, .location = "file:///etc/passwd"});
    // The last address is plain HTTP and passes at first; it is the redirect to a file that has to
    // be refused.
    for (const std::string& url : {std::string{}, std::string{"file:///etc/passwd"}, server.url()}) {
        const HttpResponse answer = answerTo({url});
        EXPECT_EQ(answer.status, 0) << url;
        EXPECT_EQ(answer.body, "") << url;
    }
}

TEST(Http, RefusesAServerThatNoAuthorityVouchesFor) {
    LoopbackServer server{LoopbackServer::Security::SelfSigned};
    server.on("GET /", {"for trusted eyes only"});
    // The port is whatever follows the last colon of the server's address.
    httplib::SSLClient trusting{"127.0.0.1", std::stoi(server.url().substr(server.url().rfind(':') + 1))};
    trusting.enable_server_certificate_verification(false);
    // Shows that the server works, so the refusal below cannot come from a dead server.
    ASSERT_EQ(trusting.Get("/")->body, "for trusted eyes only") << "the server answers whoever trusts it";

    const HttpResponse answer = answerTo({server.url() + "/"});
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.body, "");
    // Refused for the certificate, or for want of any authority to check it by.
    EXPECT_THAT(answer.error, HasSubstr("cert"));
    EXPECT_EQ(server.requests().size(), 1) << "only the trusting client's request got through";
}

TEST(Http, GivesUpOnAnAnswerThatDoesNotBeginOrDoesNotEnd) {
    LoopbackServer server;
    server.on("GET /silent", {.manner = Reply::Manner::Silent});
    server.on("GET /stalled", {.body = "half", .manner = Reply::Manner::Stalled});
    // Each case shortens the one limit it is about: the wait for an answer to begin, then the wait
    // for its body to end. The half body does not count as success.
    EXPECT_THAT(answerTo({.url = server.url() + "/silent", .answerTimeout = 50ms}).error, HasSubstr("Timeout"));
    EXPECT_THAT(answerTo({.url = server.url() + "/stalled", .bodyTimeout = 50ms}).error, HasSubstr("Timeout"));
}

TEST(Http, AReceiverThatIsGoneHearsNothing) {
    const LoopbackServer server;
    auto receiver = std::make_unique<Tracked>();
    sendHttp({server.url()}, *receiver, [](const HttpResponse&) { ADD_FAILURE(); });
    // The receiver goes while the request is under way. The server still sees the request, but the
    // callback must not run.
    receiver.reset();
    awaitAnswers();
    deliverAnswers();
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(Http, EncodesWhateverCouldChangeAnAddress) {
    EXPECT_EQ(percentEncode("a.b-c_9"), "a.b-c_9");
    // The é is two bytes in UTF-8, C3 and A9, and each is encoded by itself.
    EXPECT_EQ(percentEncode("a/b?c&d=e #é"), "a%2Fb%3Fc%26d%3De%20%23%C3%A9");
    // Dots within a name stay as they are, but a bare ".." would mean the parent folder in a path.
    EXPECT_EQ(percentEncode(".."), "%2E%2E");
}

}  // namespace
}  // namespace crumb
