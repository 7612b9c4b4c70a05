// A real HTTP server on a free port of this machine, which answers as the test says and remembers what it was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace crumb {

struct ServedRequest {
    std::string method;
    std::string target;  ///< The path and the query, as they were sent.
    std::string contentType;
    std::string body;
};

struct Reply {
    enum class Manner {
        Whole,
        CutOff,   ///< Promises more than it sends, and hangs up.
        Stalled,  ///< Promises more than it sends, and stays on the line.
        Silent,   ///< Never begins.
    };

    std::string body{};
    int status = 200;
    Manner manner = Manner::Whole;
    std::string location{};
};

class LoopbackServer {
public:
    enum class Security {
        Plain,
        /// HTTPS with a certificate of its own making, which no authority vouches for.
        SelfSigned,
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    const std::string& url() const;

    /// From now on, for the requests whose "METHOD target" starts so. The latest rule that fits wins; without one the
    /// answer is 404.
    void on(std::string start, Reply reply);

    std::vector<ServedRequest> requests() const;
    /// "METHOD target" of each request since the last call.
    std::vector<std::string> takeLines();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A PNG of one colour.
std::string pngOfSize(int width, int height);

}  // namespace crumb
