// The least that a window at rest can cost through SDL without a GPU: 45 frames a second, each of which looks for
// input, moves a square by a pixel and shows only the part that changed, while a tune of the game plays. Whatever the
// game does at rest comes on top of this. Run it in a display, pinned to one core as bench/rest.sh pins the game:
//     taskset -c 1 build/release/bin/bench_bare_window
// "share" is the percentage of one core that the whole process took, every thread counted.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/assets/asset_folder.h"

namespace crumb {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds{1'000'000 / 45};
constexpr auto kSettling = std::chrono::seconds{2};
constexpr auto kMeasured = std::chrono::seconds{10};
constexpr int kSquare = 100;

double secondsOfWork() {
    timespec work{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &work);
    return static_cast<double>(work.tv_sec) + static_cast<double>(work.tv_nsec) * 1e-9;
}

/// Frames for so long, and the seconds of work that they took.
double runFrames(SDL_Window& window, Clock::duration length) {
    SDL_Surface& pixels = *SDL_GetWindowSurface(&window);
    const Uint32 ground = SDL_MapRGB(pixels.format, 40, 90, 150);
    const Uint32 square = SDL_MapRGB(pixels.format, 250, 200, 60);
    const double workBefore = secondsOfWork();
    const Clock::time_point end = Clock::now() + length;
    Clock::time_point due = Clock::now();
    for (int frame = 0; Clock::now() < end; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        const SDL_Rect changed{pixels.w / 4, pixels.h / 3, kSquare + 20, kSquare};
        const SDL_Rect moved{changed.x + frame % 20, changed.y, kSquare, kSquare};
        SDL_FillRect(&pixels, &changed, ground);
        SDL_FillRect(&pixels, &moved, square);
        SDL_UpdateWindowSurfaceRects(&window, &changed, 1);
        due += kFrame;
        std::this_thread::sleep_until(due);
    }
    return secondsOfWork() - workBefore;
}

void bareWindowAtRest(benchmark::State& state) {
    // As the game does: SDL would otherwise show the window's pixels through a software OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        state.SkipWithError("there is no display");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 0);
    Mix_Music* tune = nullptr;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) {
        tune = Mix_LoadMUS((assetFolder() / "sound" / "music_level_1.ogg").c_str());
        Mix_PlayMusic(tune, -1);
    }
    if (window == nullptr || tune == nullptr) {
        state.SkipWithError("the window or the tune would not open");
    } else {
        SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0);
        SDL_UpdateWindowSurface(window);
    }
    for ([[maybe_unused]] auto iteration : state) {
        runFrames(*window, kSettling);
        const double work = runFrames(*window, kMeasured);
        state.counters["share"] = 100 * work / std::chrono::duration<double>(kMeasured).count();
    }
    Mix_FreeMusic(tune);
    Mix_CloseAudio();
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(bareWindowAtRest)->Args({480, 800})->Args({720, 1200})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace crumb
