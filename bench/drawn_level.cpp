// What a level costs when it is drawn without a GPU at 480x800: its dearest frames, its opening, and its memory.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/draw/painter.h"
#include "platform/render/snapshot.h"
#include "playtest/bot/bot.h"
#include "support/test_level.h"

namespace crumb {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

double drawnFrame(Driver& game, Snapshot& screen) {
    const auto start = std::chrono::steady_clock::now();
    game.step();
    screen.draw(Painter::paintWorld());
    return Milliseconds{std::chrono::steady_clock::now() - start}.count();
}

double residentMegabytes() {
    long size = 0;
    long pages = 0;
    std::ifstream{"/proc/self/statm"} >> size >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Two colour bombs swapped on a full board of nine by nine, and every frame until the board is at rest again.
void boardClearingCascade(benchmark::State& state) {
    const std::string fourRows = "? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ?";
    std::vector<double> frames;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto cascade : state) {
        TestLevel level{fourRows + " / ? ? ? ? @ @ ? ? ? / " + fourRows,
                        {.refill = true, .colours = 5, .seed = ++seed}};
        Snapshot screen;
        drawnFrame(level, screen);
        level.swap({4, 4}, {5, 4});
        do {
            frames.push_back(drawnFrame(level, screen));
        } while (!isBoardReady());
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["percentile_99_ms"] = frames[frames.size() * 99 / 100];
}

/// From the request for the scene to the end of its first picture.
void levelOpensAndIsDrawn(benchmark::State& state) {
    Driver game;
    Snapshot screen;
    int level = 0;
    for ([[maybe_unused]] auto opening : state) {
        openLevelScene(game, ++level);
        drawnFrame(game, screen);
    }
}

void memoryOverAHundredLevels(benchmark::State& state) {
    Driver game;
    Snapshot screen;
    skipTutorials();
    int level = 0;
    for ([[maybe_unused]] auto round : state) {
        openLevelScene(game, ++level);
        for (int frame = 0; frame < 60; ++frame) drawnFrame(game, screen);
        playLevel(game);
        for (int frame = 0; frame < 60; ++frame) drawnFrame(game, screen);
        if (level % 50 == 0) state.counters[fmt::format("MB_after_{:03}", level)] = residentMegabytes();
    }
}

BENCHMARK(memoryOverAHundredLevels)->Unit(benchmark::kMillisecond)->Iterations(150);
BENCHMARK(boardClearingCascade)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(levelOpensAndIsDrawn)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace crumb
