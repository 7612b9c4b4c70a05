#include "platform/app/window.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/app/app.h"
#include "platform/app/desktop.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/system/host.h"

namespace crumb {
namespace {

/// Of the screen's free height; the rest is for the title bar.
constexpr float kShareOfScreen = 0.92F;
constexpr glm::ivec2 kSmallestWindow{180, 300};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

/// How the window is drawn: "gpu" draws with OpenGL even where it is emulated, and "software" never does. Unset, the
/// game draws with a GPU when it finds one.
constexpr const char* kRendererVariable = "CRUMBTRAIL_RENDERER";

bool told(std::string_view renderer) {
    const char* value = std::getenv(kRendererVariable);
    return value != nullptr && value == renderer;
}

/// Without one, OpenGL would be emulated, at five times the cost of SDL's own drawing, or far more. SDL's own
/// variable that names a renderer is a wish to try it.
bool mayHaveGpu() {
    std::error_code error;
    const char* display = std::getenv("DISPLAY");
    const bool local = isSet("WAYLAND_DISPLAY") || (display != nullptr && *display == ':');
    return local && (std::filesystem::exists("/dev/dri/renderD128", error) ||
                     std::filesystem::exists("/dev/nvidiactl", error) || isSet(SDL_HINT_RENDER_DRIVER));
}

/// What OpenGL calls the device that draws for a renderer; empty when it is not drawn with OpenGL.
std::string glRendererOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view{info.name}.find("opengl") == std::string::npos)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererName = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRendererName) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

/// Whether that device is the processor itself.
bool emulates(std::string_view renderer) {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast"},
                               [&](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

/// An accelerated renderer that draws on a GPU, or null.
SDL_Renderer* gpuRenderer(SDL_Window& window) {
    if (told("software") || (!told("gpu") && !mayHaveGpu())) return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return nullptr;
    // SDL gives the renderer that its variable names, whatever it is asked for.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    const std::string device = glRendererOf(*renderer);
    if (told("gpu") || !emulates(device)) {
        logInfo("The window is drawn by {}", device.empty() ? "the GPU" : device);
        return renderer;
    }
    logInfo("OpenGL is emulated here by {}, so the window is drawn without it", device);
    SDL_DestroyRenderer(renderer);
    return nullptr;
}

/// The design size, or less on a small screen, or more in steps of a quarter on a large one.
glm::ivec2 firstSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kScreenSize;
    const Vec2 fits = Vec2{screen.w, screen.h} / kScreenSize;
    const float scale = std::min(fits.x, fits.y * kShareOfScreen);
    return glm::round(kScreenSize * (scale < 1 ? scale : std::floor(scale * 4) / 4));
}

SDL_Renderer* makeRenderer(SDL_Window& window) {
    if (SDL_Renderer* renderer = gpuRenderer(window)) return renderer;
    // SDL would otherwise take the renderer that its variable names, whatever it is asked for.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    // Wayland has no plain frame buffer to offer.
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

void setIcon(SDL_Window& window, std::string_view spriteName) {
    const Sprite* sprite = findSprite(spriteName);
    if (sprite == nullptr) return;
    const Surface icon{SDL_DuplicateSurface(&ArtworkPixels{Artwork::of(*sprite)}.surface())};
    unpremultiply(*icon);
    SDL_SetWindowIcon(&window, icon.get());
}

/// Where a renderer without a GPU draws.
std::function<SDL_Surface*()> pixelsOf(SDL_Window& window) {
    return [&window] { return SDL_GetWindowSurface(&window); };
}

void openVideo() {
    // Left to itself, SDL settles for a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display to open a window on");
}

}  // namespace

void showRefusal(const char* title, const std::string& reason) {
    // Only the X11 box is built into SDL, and asking for it without a display would only fail.
    if (!isSet("DISPLAY")) return;
    std::string text = reason;
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, (text + ".").c_str(), nullptr);
}

Window::Window(const char* title, std::string_view iconSprite) {
    openVideo();
    const glm::ivec2 size = firstSize();
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_.reset(makeRenderer(*window_));
    if (!renderer_) throw std::runtime_error(std::string{"cannot open a window: "} + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
    setIcon(*window_, iconSprite);
    canvas_.emplace(*renderer_, pixelsOf(*window_));
    SDL_RendererInfo info{};
    drawsInMemory_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Window::show(Picture picture) {
    if (!drawsInMemory_) {
        // Whatever the GPU drew last may be gone after a present, so it is drawn whole, when a pixel has changed.
        if (!canvas_->drawIfChanged(std::move(picture))) return false;
        SDL_RenderPresent(renderer_.get());
        return true;
    }
    const std::vector<SDL_Rect>& changed = canvas_->drawChanges(std::move(picture));
    if (changed.empty()) return false;
    if (canvas_->drewAll()) {
        SDL_RenderPresent(renderer_.get());
    } else {
        // The picture is drawn on the window's own pixels, so only what changed needs sending to the screen.
        SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
    }
    return true;
}

void Window::awaitEvents(int milliseconds) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, milliseconds) == 0) return;
    handle(event);
    handleQueued();
}

void Window::handleEvents() {
    SDL_PumpEvents();
    handleQueued();
}

// Each look at the display costs a dozen calls to the system, and polling looks again for every event.
void Window::handleQueued() {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Host::quit(); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input().feedPress(toPoints(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input().feedRelease(toPoints(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
                input().feedMove(toPoints(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            input().feedWheel(toPoints(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) input().feedBack();
            break;
        case SDL_RENDER_DEVICE_RESET: canvas_.emplace(*renderer_, pixelsOf(*window_)); break;
        default: break;
    }
}

void Window::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: canvas_->redrawAll(); break;
        default: break;
    }
}

void Window::setMinimised(bool minimised) {
    if (minimised == minimised_) return;
    minimised_ = minimised;
    canvas_->redrawAll();
    App::setPaused(minimised);
}

Vec2 Window::toPoints(int x, int y) const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    const SDL_Rect picture = letterbox(size);
    const Vec2 share = (Vec2{x - picture.x, y - picture.y} + 0.5F) / Vec2{picture.w, picture.h};
    return Vec2{share.x, 1 - share.y} * kScreenSize;
}

}  // namespace crumb
