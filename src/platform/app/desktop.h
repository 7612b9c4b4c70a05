// Plays a running App in a window, at the frame rate that the game asks for.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace crumb {

class Window;

/// Tells the player why the game could not start, in a message box where there is a display, and returns once the
/// box is closed. Without a display it does nothing.
void showRefusal(const char* title, const std::string& reason);

class Desktop {
public:
    /// Opens the window. Throws std::runtime_error when there is no display.
    Desktop(const char* title, std::string_view iconSprite);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Returns when the window is closed or the game quits.
    void run();

private:
    std::unique_ptr<Window> window_;
};

}  // namespace crumb
