/*
 * Starts the real game on a virtual X screen and checks what a player would see there: error
 * boxes, the fit of the window, the answer to mouse and keys, and the choice of renderer. The
 * screen comes first, because its name goes into the environment of the game. Windows are found by
 * asking repeatedly, and pictures are compared through sparse samples of their pixels. For the
 * long walk, a game without a window is played first with a fixed seed, and the pictures and
 * presses it yields are then followed in the window.
 */
#include <numeric>

#include "damaged_build.h"
#include "platform/draw/painter.h"
#include "platform/render/snapshot.h"
#include "platform/widgets/button.h"
#include "player_data/guide_type_data.h"
#include "player_data/guidedata.h"
#include "playtest/bot/choice.h"
#include "playtest/level_play.h"
#include "process.h"
#include "support/played_game.h"

// Last, because its macros clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace crumb {
namespace {

/// The colours of every eighth pixel of a 480x800 picture.
using Glance = std::vector<unsigned long>;

// Takes 60 samples in each of 100 rows, 6000 in all. Window and headless pictures both pass
// through here, so the same index means the same point in both. The mask drops everything above
// the 24 bits of colour.
Glance glanceAt(const std::function<unsigned long(int, int)>& pixel) {
    Glance colours;
    for (int y = 0; y < 800; y += 8) {
        for (int x = 0; x < 480; x += 8) colours.push_back(pixel(x, y) & 0xffffffU);
    }
    return colours;
}

/// The share of the two that differs by more than rounding.
double differenceOf(const Glance& a, const Glance& b) {
    // One channel that is more than 16 steps off is enough. 0x102030 and 0x102041 differ, because
    // their lowest channels are 48 and 65; with 0x102040 the distance is exactly 16 and they count
    // as equal.
    const auto differ = [](unsigned long one, unsigned long other) {
        return std::ranges::any_of(std::array{0, 8, 16}, [=](int shift) {
            return std::abs(static_cast<int>(one >> shift & 0xffU) - static_cast<int>(other >> shift & 0xffU)) > 16;
        });
    };
    // Adds one for each differing pair, so 300 of 6000 samples give 0.05. The second glance must
    // be at least as long as the first, and the first must not be empty.
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0, std::plus{}, differ) / static_cast<double>(a.size());
}

/// A screen of its own for a program, without a window manager.
class VirtualScreen {
public:
    // Xvfb picks a free display number itself and writes it to descriptor 1, its standard output,
    // once it is ready. The line end shows that the number is complete: "42" and a line end become
    // ":42".
    explicit VirtualScreen(const std::string& size)
        : server_{{"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24"}} {
        if (!eventually([this] { return server_.output().ends_with('\n'); }))
            throw std::runtime_error(server_.errors());
        name_ = ":" + std::to_string(std::stoi(server_.output()));
        display_ = XOpenDisplay(name_.c_str());
    }
    // The connection is closed here, before the members are destroyed and the server with them.
    ~VirtualScreen() { XCloseDisplay(display_); }

    std::string variable() const { return "DISPLAY=" + name_; }

    // The variable in front points the tool at this screen and not at the one of the desktop. The
    // exit status is dropped, so a search without a result comes back as empty text.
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

    // Counts the different colours in a strip over the full height, looking at every fourth pixel
    // each way. An empty border gives 1. The strip has to lie inside the window, or the X server
    // refuses the request.
    std::size_t coloursIn(Window window, int left, int width) const {
        XImage* image = XGetImage(display_, window, left, 0, width, sizeOf(window).y, AllPlanes, ZPixmap);
        std::set<unsigned long> colours;
        for (int y = 0; y < image->height; y += 4) {
            for (int x = 0; x < image->width; x += 4) colours.insert(XGetPixel(image, x, y));
        }
        XDestroyImage(image);
        return colours.size();
    }

    // Needs a window of at least 480x800 that lies wholly on the screen, so callers resize and
    // wait first.
    Glance glance(Window window) const {
        XImage* image = XGetImage(display_, window, 0, 0, 480, 800, AllPlanes, ZPixmap);
        Glance colours = glanceAt([image](int x, int y) { return XGetPixel(image, x, y); });
        XDestroyImage(image);
        return colours;
    }

    /// 0 when none shows in time.
    Window findGameWindow() const {
        std::string id;
        const bool found = eventually([&] {
            return !(id = xdotool({"search", "--onlyvisible", "--name", "^Crumbtrail$"})).empty();
        });
        // The number is followed by a line end, where stoul stops; of several windows the first is
        // taken.
        return found ? std::stoul(id) : 0;
    }

    /// By the title that a window gives in UTF-8, which xdotool does not read; 0 when none is shown in time.
    Window findTopWindow(const std::string& title) const {
        Window found = 0;
        eventually([&] {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            // Only direct children of the root are looked at. That is enough because no window
            // manager puts frames around the windows.
            XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
            for (unsigned int i = 0; i < count && found == 0; ++i) {
                if (titleOf(children[i]) == title) found = children[i];
            }
            // Each attempt gets a new list from Xlib, which has to be freed before the next one.
            if (children != nullptr) XFree(children);
            return found != 0;
        });
        return found;
    }

    std::string titleOf(Window window) const {
        Atom type = 0;
        int format = 0;
        unsigned long length = 0;
        unsigned long after = 0;
        unsigned char* bytes = nullptr;
        // The length of 256 counts units of four bytes, so at most 1024 bytes of a title are read.
        // A window without this property yields an empty title.
        XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False), 0, 256, False,
                           AnyPropertyType, &type, &format, &length, &after, &bytes);
        std::string title = bytes != nullptr ? std::string{reinterpret_cast<char*>(bytes), length} : "";
        if (bytes != nullptr) XFree(bytes);
        return title;
    }

    /// Presses at one point of a 480x800 window and lets go at another.
    void stroke(Window window, Vec2 from, Vec2 to) const {
        const auto pointAt = [&](Vec2 point, const char* action) {
            // The game measures height from the bottom and X from the top: on a height of 800, a
            // point at 700 becomes pixel 100. No scaling is done, which is why the window must
            // have the size of the game.
            const glm::ivec2 pixel{point.x, kScreenSize.y - point.y};
            xdotool({"mousemove", "--window", std::to_string(window), std::to_string(pixel.x), std::to_string(pixel.y),
                     action, "1"});
        };
        // With the same point for both, this is a plain click.
        pointAt(from, "mousedown");
        pointAt(to, "mouseup");
    }

    /// What a window manager sends for the close button.
    void close(Window window) const {
        XEvent event{};
        event.xclient = {.type = ClientMessage,
                         .window = window,
                         .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                         .format = 32};
        // With format 32 the data are read as longs, and the first one names the protocol.
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        XSendEvent(display_, window, False, NoEventMask, &event);
        // Xlib only queues the event. Without the flush it could stay there while the test waits
        // for the game to end.
        XFlush(display_);
    }

private:
    Process server_;
    std::string name_;
    Display* display_ = nullptr;
};

/// A variable for the game. SDL asks the message bus about the screen saver, and that library keeps a block to the end.
std::string forgivingTheBus(const TemporaryFolder& data) {
    const std::string knownLeaks = data.path() / "known-leaks";
    writeFile(knownLeaks, "leak:libdbus-1.so\n");
    return "LSAN_OPTIONS=suppressions=" + knownLeaks;
}

TEST(Window, ARefusalAtStartIsShownInABoxUntilThePlayerClosesIt) {
    const VirtualScreen screen{"1024x600"};
    const TemporaryFolder data;
    writeFile(data.path() / "settings.json", R"({"ads": )");
    Process game{{"-u", "WAYLAND_DISPLAY", screen.variable(), "SDL_AUDIODRIVER=none", forgivingTheBus(data),
                  programPath("crumbtrail"), "--data-dir", data.path()}};
    const Window box = screen.findTopWindow("Crumbtrail cannot start");
    ASSERT_NE(box, 0U) << game.errors();
    // The terminal stays silent while the box is open; the same message is expected there only
    // after the box is closed.
    EXPECT_EQ(game.errors(), "") << "not before the player has read it";
    screen.close(box);
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_THAT(game.errors(), testing::HasSubstr("settings.json: is not valid JSON"));
}

TEST(Window, ADamagedShippedFileIsShownInABoxAtStartOrWhereItIsFirstDrawn) {
    // Half a file still exists and opens, so the damage shows only when its content is read.
    const auto cutOff = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    const struct {
        const char* file;
        Damage damage;
        const char* title;
    } cases[] = {
        {"Quillon_data.json", cutOff, "Crumbtrail cannot start"},
        {"art/map/props.page", cutOff, "Crumbtrail had to stop"},
    };
    for (const auto& c : cases) {
        // A new screen for each case, so that a box from the previous case cannot be found by
        // mistake.
        const VirtualScreen screen{"1024x600"};
        const DamagedBuild build{c.file, c.damage};
        const TemporaryFolder data;
        Process game{{"-u", "WAYLAND_DISPLAY", screen.variable(), "SDL_AUDIODRIVER=none", forgivingTheBus(data),
                      build.game(), "--data-dir", data.path()}};
        const Window box = screen.findTopWindow(c.title);
        ASSERT_NE(box, 0U) << c.file << game.errors();
        screen.close(box);
        EXPECT_EQ(game.exitStatus(), 1);
        // The full path must appear both in the errors and in the log, so that the player can tell
        // which file to replace.
        const std::string naming = (build.path() / "assets" / c.file).string();
        EXPECT_THAT(game.errors(), testing::HasSubstr(naming));
        EXPECT_THAT(readFile(data.path() / "crumbtrail.log").value_or(""), testing::HasSubstr(naming));
    }
}

TEST(Window, FitsASmallScreenShowsTheGameResizesAndClosesCleanly) {
    constexpr std::size_t kColoursOfAPicture = 500;
    const VirtualScreen screen{"1024x600"};
    const TemporaryFolder data;
    Process game{{"-u", "WAYLAND_DISPLAY", screen.variable(), "SDL_AUDIODRIVER=none", forgivingTheBus(data),
                  programPath("crumbtrail"), "--data-dir", data.path()}};

    const Window window = screen.findGameWindow();
    ASSERT_NE(window, 0U) << game.errors();
    const glm::ivec2 size = screen.sizeOf(window);
    // A height of 800 does not fit on 600 rows, so the window has to shrink and keep its shape:
    // 550 high would be 330 wide, give or take a pixel.
    EXPECT_THAT(size.y, testing::AllOf(testing::Gt(500), testing::Lt(600)));
    EXPECT_NEAR(size.x, size.y * 0.6, 1);
    EXPECT_TRUE(eventually([&] { return screen.coloursIn(window, 0, size.x) > kColoursOfAPicture; }));

    const std::string id = std::to_string(window);
    // At a height of 500 the picture is 300 wide, which leaves 300 on either side of it in a
    // window of 900. The three strips below are border, picture, border. The move to the corner
    // keeps the wide window inside the 1024 columns of the screen.
    screen.xdotool({"windowmove", id, "0", "0", "windowsize", "--sync", id, "900", "500"});
    EXPECT_TRUE(eventually([&] {
        return screen.coloursIn(window, 0, 300) == 1 && screen.coloursIn(window, 300, 300) > kColoursOfAPicture &&
               screen.coloursIn(window, 600, 300) == 1;
    }));

    screen.close(window);
    EXPECT_EQ(game.exitStatus(), 0) << game.errors();
    EXPECT_THAT(readFile(data.path() / "crumbtrail.log").value(), testing::HasSubstr("the game is silent"));
}

/// What the player sees at one point of the road, and what the player does there to go on.
struct Station {
    std::string name;
    Glance look;
    // Empty for the last station, which is only looked at and never left.
    std::function<void(const VirtualScreen&, Window)> act;
};

/// Presses at one point and lets go at another.
auto strokeFrom(Vec2 from, Vec2 to) {
    return [=](const VirtualScreen& screen, Window window) { screen.stroke(window, from, to); };
}

Glance headlessLook() {
    Snapshot picture;
    picture.draw(Painter::paintWorld());
    return glanceAt([&picture](int x, int y) { return picture.pixel(x, y); });
}

// While the guide is on, its first step dictates the swap; otherwise the bot chooses one. If there
// is none, value throws and the rehearsal fails before a window is opened.
Swap firstSwap() {
    if (!Guidedata::guide_state) return chooseSwap().value();
    const GuideSwap guided = GuideTypeData::step(0, 0)->swap.value();
    return {{guided.a.x, guided.a.y}, {guided.b.x, guided.b.y}};
}

/// The same seed gives the same game, so a headless walk tells what the window must show and where to press.
std::vector<Station> rehearseRoad() {
    // The seed has to equal the one on the command line of the windowed game, or the board and the
    // swap would differ.
    PlayedGame game{{.dataFolder = {}, .seed = 7}};
    std::vector<Station> road;
    for (const char* button : {"PlayButton", "RoomPlayButton", "Reward", "CLoseLayer", "1", "PlayGame"}) {
        game.waitFor(button, [button] { return Button::findTappable(button) != nullptr; });
        // Gives the entrance movements time to end, so that the picture shows the screen at rest
        // and the button at its final place.
        game.wait(1.5F);
        const Vec2 place = Button::findTappable(button)->screenCentre();
        // The look and the place are recorded before the tap, because the tap changes both.
        road.push_back({button, headlessLook(), strokeFrom(place, place)});
        game.tap(button);
    }
    game.waitFor("the level", isLevelOpen);
    settle(game);
    game.wait(2);
    const Swap swap = firstSwap();
    // The swap is chosen on a settled board and its picture taken before the piece is dragged.
    // What follows the drag belongs to the next station.
    road.push_back({"the board", headlessLook(), strokeFrom(placeOfCell(swap.from), placeOfCell(swap.to))});
    dragPiece(game, swap.from, swap.to);
    settle(game);

    // Escape is the back key, which pauses the level; so does minimising the window.
    road.push_back({"the board after the swap", headlessLook(), [](const VirtualScreen& screen, Window window) {
                        screen.xdotool({"key", "--window", std::to_string(window), "Escape"});
                    }});
    // The headless counterpart of the Escape key that the station above sends to the window.
    game.back();
    game.wait(1.5F);
    const Vec2 resume = Button::findTappable("hidePausePanel")->screenCentre();
    road.push_back({"paused by the back key", headlessLook(), strokeFrom(resume, resume)});
    game.tap("hidePausePanel");
    game.wait(1.5F);
    road.push_back({"the board again", headlessLook(), [](const VirtualScreen& screen, Window window) {
                        const std::string id = std::to_string(window);
                        screen.xdotool({"windowunmap", "--sync", id});
                        screen.xdotool({"windowmap", "--sync", id});
                    }});
    // Stands for hiding and showing the window. The level is expected to stay paused after the
    // return, which is what the last station shows.
    game.setPaused(true);
    game.setPaused(false);
    game.wait(1.5F);
    road.push_back({"paused by minimising", headlessLook(), {}});
    return road;
}

TEST(Window, TheMouseWalksFromTheFirstLaunchToTheFirstSwapAndEscapeOrMinimisingPauses) {
    // Twinkles, bobbing and breathing are caught at other moments than in the rehearsal.
    constexpr double kIdleMotion = 0.04;
    const std::vector<Station> road = rehearseRoad();
    const VirtualScreen screen{"800x1000"};
    const TemporaryFolder data;
    Process game{{"-u", "WAYLAND_DISPLAY", screen.variable(), "SDL_AUDIODRIVER=none", forgivingTheBus(data),
                  programPath("crumbtrail"), "--data-dir", data.path(), "--seed=7"}};
    const Window window = screen.findGameWindow();
    ASSERT_NE(window, 0U) << game.errors();
    screen.xdotool(
        {"windowmove", std::to_string(window), "0", "0", "windowsize", std::to_string(window), "480", "800"});
    // The size arrives some time after the request, and a glance at a smaller window would reach
    // outside it.
    ASSERT_TRUE(eventually([&] { return screen.sizeOf(window) == glm::ivec2{480, 800}; }));

    // A press that comes a moment early is lost, so it is repeated; but not at once, or it might land on whatever the
    // first one uncovers.
    constexpr int kGlancesBetweenPresses = 200;
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        // Counts only the glances that look like the present station, so presses fall on numbers
        // 0, 200, 400 and so on, and none is made during a change of scene.
        int glances = 0;
        ASSERT_TRUE(eventually([&] {
            const Glance now = screen.glance(window);
            const double fromHere = differenceOf(now, road[i].look);
            // The walk goes on once a press was made and the window looks more like the next
            // station than like this one. Comparing the two distances needs no exact match: 0.05
            // from the next and 0.30 from here is enough, whatever still twinkles.
            if (glances > 0 && differenceOf(now, road[i + 1].look) < fromHere) return true;
            if (fromHere < kIdleMotion && glances++ % kGlancesBetweenPresses == 0) road[i].act(screen, window);
            return false;
        })) << "from "
            << road[i].name << " to " << road[i + 1].name;
    }
    screen.close(window);
    EXPECT_EQ(game.exitStatus(), 0) << game.errors();
}

TEST(Window, OpenGlThatTheProcessorEmulatesIsPassedByUnlessTheGameIsToldToUseIt) {
    const VirtualScreen screen{"800x1000"};
    // Both runs meet llvmpipe, the software renderer of Mesa. Asking SDL for OpenGL must be logged
    // as emulation, while the game's own variable makes it draw that way. The log is read only
    // after the game has ended.
    for (const auto& [told, drawing] : {std::pair{"SDL_RENDER_DRIVER=opengl", "emulated here by llvmpipe"},
                                        std::pair{"CRUMBTRAIL_RENDERER=gpu", "drawn by llvmpipe"}}) {
        const TemporaryFolder data;
        Process game{{"-u", "WAYLAND_DISPLAY", screen.variable(), "SDL_AUDIODRIVER=none", told, forgivingTheBus(data),
                      programPath("crumbtrail"), "--data-dir", data.path()}};
        const Window window = screen.findGameWindow();
        ASSERT_NE(window, 0U) << game.errors();
        screen.close(window);
        EXPECT_EQ(game.exitStatus(), 0) << game.errors();
        EXPECT_THAT(readFile(data.path() / "crumbtrail.log").value_or(""), testing::HasSubstr(drawing)) << told;
    }
}

}  // namespace
}  // namespace crumb
