// How fast the whole level scene plays without a window, and how soon a level is open.
#include <benchmark/benchmark.h>

#include "platform/core/game_time.h"
#include "playtest/bot/bot.h"
#include "playtest/level_play.h"
#include "scenes/level/level_scene.h"

namespace crumb {
namespace {

/// Nine by nine inside its filler ring, with a colour goal that takes most of the thirty moves.
LevelFile nineByNine() {
    constexpr int kSide = 11;
    LevelFile level = LevelFile::blank(kSide, kSide, 5);
    for (int i = 0; i < kSide; ++i) {
        for (const int rim : {0, kSide - 1}) {
            for (const int index : {level.info.cellIndex(i, rim), level.info.cellIndex(rim, i)}) {
                level.layout.panelArray[static_cast<size_t>(index)] = static_cast<int>(PanelKind::Empty);
            }
        }
    }
    level.target.isScoreGame = false;
    level.target.isMaxMovesGame = level.target.isGetTypesGame = level.target.typeEndsGame = true;
    level.target.allowedMoves = 30;
    level.target.numToGet[0] = level.target.numToGet[1] = 100;
    return level;
}

void open(Driver& game, BoardType type) {
    skipTutorials();
    levelOverride().level = nineByNine();
    levelOverride().boardType = type;
    openLevelScene(game, kGuestLevelNumber);
}

void botPlays(benchmark::State& state, BoardType type) {
    Driver game;
    for ([[maybe_unused]] auto run : state) {
        open(game, type);
        playLevel(game);
    }
    state.counters["times_real_time"] = {gameTime().realNow, benchmark::Counter::kIsRate};
}

void levelOpens(benchmark::State& state) {
    Driver game;
    for ([[maybe_unused]] auto run : state) open(game, BoardType::Square);
}

BENCHMARK_CAPTURE(botPlays, square, BoardType::Square)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(botPlays, hexagon, BoardType::Hexagon)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(levelOpens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crumb
