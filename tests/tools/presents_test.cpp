// A window drawn by OpenGL, which keeps nothing from one frame to the next, as the processor emulates it under a
// virtual screen.
#include "platform/draw/painter.h"
#include "platform/render/canvas.h"
#include "platform/render/snapshot.h"
#include "process.h"
#include "support/played_game.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace crumb {
namespace {

/// The system's OpenGL driver and its message bus keep a little memory of their own to the end of the process, from
/// its opening and from its drawing alike. What is taken while this is held is not counted as a leak; the game's own
/// memory is checked by every other test under the sanitizers.
class TheirOwnMemory {
public:
    TheirOwnMemory() { letGo(false); }
    ~TheirOwnMemory() { letGo(true); }
    TheirOwnMemory(const TheirOwnMemory&) = delete;
    TheirOwnMemory& operator=(const TheirOwnMemory&) = delete;

private:
    static void letGo([[maybe_unused]] bool counted) {
#if defined(__SANITIZE_ADDRESS__)
        counted ? __lsan_enable() : __lsan_disable();
#endif
    }
};

/// A renderer that keeps nothing between frames draws a picture whole, and the start menu at rest leaves many frames
/// alike: those are neither drawn nor presented.
TEST(Window, DrawnByOpenGlTheStartMenuAtRestIsPresentedOnlyWhenAPixelHasChanged) {
    Process screen{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x1000x24"}};
    ASSERT_TRUE(eventually([&] { return screen.output().ends_with('\n'); })) << screen.errors();
    setenv("DISPLAY", (":" + std::to_string(std::stoi(screen.output()))).c_str(), 1);
    const TheirOwnMemory driver;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("presents", 0, 0, 480, 800, SDL_WINDOW_OPENGL);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    PlayedGame game;
    game.loadScene("LoadScene");
    game.wait(3);
    {
        Canvas canvas{*renderer};
        std::array<Snapshot, 2> pictures;
        int frames = 0;
        int changed = 0;
        int presented = 0;
        int presentedUnchanged = 0;
        int changedUnpresented = 0;
        game.afterEachFrame = [&] {
            Picture picture = Painter::paintPicture();
            Snapshot& now = pictures[frames % 2];
            now.draw(picture.list);
            const bool differs = frames == 0 || !(now == pictures[(frames + 1) % 2]);
            const bool drew = canvas.drawIfChanged(std::move(picture));
            if (drew) SDL_RenderPresent(renderer);
            ++frames;
            changed += differs ? 1 : 0;
            presented += drew ? 1 : 0;
            presentedUnchanged += drew && !differs ? 1 : 0;
            changedUnpresented += differs && !drew ? 1 : 0;
        };
        game.wait(5);
        game.afterEachFrame = {};
        EXPECT_EQ(presentedUnchanged, 0) << presented << " presented of " << frames;
        EXPECT_EQ(changedUnpresented, 0) << changed << " changed of " << frames;
        EXPECT_GT(frames - presented, frames / 4) << presented << " presented of " << frames;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace crumb
