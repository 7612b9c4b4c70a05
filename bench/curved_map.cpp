// The cost of a frame of the curved map while it rolls by, drawn without a GPU. 45 frames a second allow 22 ms.

#include <benchmark/benchmark.h>

#include "platform/draw/painter.h"
#include "platform/render/snapshot.h"
#include "platform/scene/camera.h"
#include "platform/storage/prefs.h"
#include "playtest/driver.h"

namespace crumb {
namespace {

void curvedMapFrame(benchmark::State& state) {
    Driver game;
    Prefs::setInt("global_item_level_num", static_cast<int>(state.range(0)) - 1);
    game.loadScene("LevelScene");
    game.wait(1);
    Snapshot screen;
    for ([[maybe_unused]] auto frame : state) {
        Camera::main()->node().localPosition.z -= 3;
        game.step();
        screen.draw(Painter::paintWorld());
    }
}
BENCHMARK(curvedMapFrame)->ArgName("level")->Arg(1)->Arg(100)->Arg(196)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crumb
