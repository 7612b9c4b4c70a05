// Catches the developer log for as long as it exists.
#pragma once

#include <memory>
#include <sstream>
#include <string>

namespace spdlog {
class logger;
}

namespace crumb {

class Logged {
public:
    Logged();
    ~Logged();
    Logged(const Logged&) = delete;
    Logged& operator=(const Logged&) = delete;

    /// The bare lines so far.
    std::string text() const { return lines_.str(); }

private:
    std::ostringstream lines_;
    std::shared_ptr<spdlog::logger> before_;
};

}  // namespace crumb
