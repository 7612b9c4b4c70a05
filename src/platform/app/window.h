// The desktop window: it shows draw lists, and turns the mouse and the Escape key into the finger and the back key.
#pragma once

#include <optional>

#include "platform/render/canvas.h"

namespace crumb {

class Window {
public:
    /// Throws std::runtime_error when there is no display.
    Window(const char* title, std::string_view iconSprite);

    /// Draws the picture unless the window shows it already. True when it drew.
    bool show(Picture picture);

    /// Sleeps until something happens or the time is up, and handles all that did.
    void awaitEvents(int milliseconds);
    /// Handles all that has happened since the last look, with a single look at the display.
    void handleEvents();

    bool minimised() const { return minimised_; }

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    /// Without looking at the display again.
    void handleQueued();
    void setMinimised(bool minimised);
    Vec2 toPoints(int x, int y) const;

    // Left for the end of the process to close. SDL wakes its event wait with a message to the window over a second
    // connection to the X server, and Xlib ends the program with an error if the window is destroyed before that
    // arrives.
    SDL_Window* window_ = nullptr;
    SdlPtr<SDL_Renderer> renderer_;
    std::optional<Canvas> canvas_;
    /// SDL's own renderer, which draws on the window's pixels and keeps them from one frame to the next.
    bool drawsInMemory_ = false;
    bool minimised_ = false;
};

}  // namespace crumb
