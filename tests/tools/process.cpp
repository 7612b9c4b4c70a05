/*
 * Starts a program through `env`, with its three standard streams bound to files in a temporary
 * folder, and collects its exit status once.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/assets/asset_folder.h"

namespace crumb {

std::string programPath(const char* name) {
    return assetFolder().parent_path() / "bin" / name;
}

bool eventually(const std::function<bool()>& holds) {
    for (int attempt = 0; attempt < 1500; ++attempt) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
    return false;
}

Process::Process(std::vector<std::string> command, const std::string& input) {
    command.insert(command.begin(), "env");
    // The extra element stays null and ends the argument list. The others point into `command`,
    // which must live until the spawn.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

    writeFile(folder_.path() / "input", input);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The names are in the order of descriptors 0, 1 and 2.
    int descriptor = 0;
    for (const char* name : {"input", "output", "errors"}) {
        posix_spawn_file_actions_addopen(&streams, descriptor++, (folder_.path() / name).c_str(), O_RDWR | O_CREAT,
                                         0600);
    }
    const int error = posix_spawnp(&id_, "env", &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category());
}

Process::~Process() {
    // A process already waited for is gone, and its number may belong to another one.
    if (status_) return;
    kill(id_, SIGTERM);
    exitStatus();
}

int Process::exitStatus() {
    if (!status_) {
        int status = 0;
        waitpid(id_, &status, 0);
        // Ended by SIGTERM, which is 15, it gives 143.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *status_;
}

}  // namespace crumb
