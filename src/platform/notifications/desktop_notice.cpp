/*
 * Shows a notification by running notify-send as a child process, with the arguments that
 * desktopNoticeCommand() builds. A detached thread waits for the child, so the game does not block
 * and no ended process is left behind.
 */
#include "platform/notifications/desktop_notice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/core/log.h"

namespace crumb {

std::vector<std::string> desktopNoticeCommand(const Notification& notification) {
    // The "--" ends the options, so a title that starts with a dash is still read as text.
    return {"notify-send",
            "--icon=" + notification.icon,
            fmt::format("--hint=boolean:suppress-sound:{}", !notification.sound),
            "--",
            notification.title,
            notification.message};
}

void showOnDesktop(const Notification& notification) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // `arguments` points into these strings, so they must stay unchanged until the spawn.
    std::vector<std::string> command = desktopNoticeCommand(notification);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) {
        logWarning("Could not run {}", command.front());
        return;
    }
    // It may wait a long time for a desktop that has no such service.
    std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
}

}  // namespace crumb
