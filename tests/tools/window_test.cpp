#include "process.h"
#include "support/played_game.h"

// Last, because its macros clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace crumb {
namespace {

/// A screen of its own for a program, without a window manager.
class VirtualScreen {
public:
    explicit VirtualScreen(const std::string& size)
        : server_{{"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24"}} {
        if (!eventually([this] { return server_.output().ends_with('\n'); }))
            throw std::runtime_error(server_.errors());
        name_ = ":" + std::to_string(std::stoi(server_.output()));
        display_ = XOpenDisplay(name_.c_str());
    }
    ~VirtualScreen() { XCloseDisplay(display_); }

    std::string variable() const { return "DISPLAY=" + name_; }

    std::string xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), {variable(), "xdotool"});
        Process tool{words};
        tool.exitStatus();
        return tool.output();
    }

    glm::ivec2 sizeOf(Window window) const {
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, window, &attributes);
        return {attributes.width, attributes.height};
    }

    std::size_t coloursIn(Window window, int left, int width) const {
        XImage* image = XGetImage(display_, window, left, 0, width, sizeOf(window).y, AllPlanes, ZPixmap);
        std::set<unsigned long> colours;
        for (int y = 0; y < image->height; y += 4) {
            for (int x = 0; x < image->width; x += 4) colours.insert(XGetPixel(image, x, y));
        }
        XDestroyImage(image);
        return colours.size();
    }

    /// What a window manager sends for the close button.
    void close(Window window) const {
        XEvent event{};
        event.xclient = {.type = ClientMessage,
                         .window = window,
                         .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                         .format = 32};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

private:
    Process server_;
    std::string name_;
    Display* display_ = nullptr;
};

TEST(Window, FitsASmallScreenShowsTheGameResizesAndClosesCleanly) {
    constexpr std::size_t kColoursOfAPicture = 500;
    const VirtualScreen screen{"1024x600"};
    const TemporaryFolder data;
    // SDL asks the message bus about the screen saver, and that library keeps a block to the end.
    const std::string knownLeaks = data.path() / "known-leaks";
    writeFile(knownLeaks, "leak:libdbus-1.so\n");
    Process game{{"-u", "WAYLAND_DISPLAY", screen.variable(), "SDL_AUDIODRIVER=none",
                  "LSAN_OPTIONS=suppressions=" + knownLeaks, programPath("crumbtrail"), "--data-dir", data.path()}};

    std::string id;
    ASSERT_TRUE(eventually([&] {
        return !(id = screen.xdotool({"search", "--onlyvisible", "--name", "^Crumbtrail$"})).empty();
    })) << game.errors();
    const Window window = std::stoul(id);
    const glm::ivec2 size = screen.sizeOf(window);
    EXPECT_THAT(size.y, testing::AllOf(testing::Gt(500), testing::Lt(600)));
    EXPECT_NEAR(size.x, size.y * 0.6, 1);
    EXPECT_TRUE(eventually([&] { return screen.coloursIn(window, 0, size.x) > kColoursOfAPicture; }));

    id = std::to_string(window);
    screen.xdotool({"windowmove", id, "0", "0", "windowsize", "--sync", id, "900", "500"});
    EXPECT_TRUE(eventually([&] {
        return screen.coloursIn(window, 0, 300) == 1 && screen.coloursIn(window, 300, 300) > kColoursOfAPicture &&
               screen.coloursIn(window, 600, 300) == 1;
    }));

    screen.close(window);
    EXPECT_EQ(game.exitStatus(), 0) << game.errors();
    EXPECT_THAT(readFile(data.path() / "crumbtrail.log").value(), testing::HasSubstr("the game is silent"));
}

}  // namespace
}  // namespace crumb
