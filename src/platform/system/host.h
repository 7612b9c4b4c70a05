// What the game asks of the computer it runs on, beyond a window and a loudspeaker.
//
// Every request is noted here, where a test can see it, and passed on when there is a desktop.
#pragma once

#include <string>
#include <vector>

namespace crumb {

class Host {
public:
    /// Hands the address to the desktop's browser or store.
    static void openUrl(const std::string& url);
    static const std::vector<std::string>& openedUrls();

    static void copyToClipboard(const std::string& text);
    static const std::string& copiedText();

    static void keepScreenAwake();

    /// Ends the game once this frame has been saved.
    static void quit();
    static bool quitRequested();
};

}  // namespace crumb
