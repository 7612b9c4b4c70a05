// Other programs, started by a test.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/system/files.h"

namespace crumb {

/// One of this build's programs.
std::string programPath(const char* name);

/// Polls in real time, for half a minute at most.
bool eventually(const std::function<bool()>& holds);

class Process {
public:
    /// The command is given to `env`, so it may begin with NAME=VALUE and -u NAME.
    explicit Process(std::vector<std::string> command, const std::string& input = "");
    /// Ends it if it still runs.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for its end. A signal counts as 128 and its number, as in a shell.
    int exitStatus();
    std::string output() const { return readFile(folder_.path() / "output").value_or(""); }
    std::string errors() const { return readFile(folder_.path() / "errors").value_or(""); }

private:
    TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace crumb
