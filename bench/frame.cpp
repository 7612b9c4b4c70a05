// The cost of a frame with 400 sprites, 100 tweens and 50 routines: headless, and drawn without a GPU beside the bare
// SDL copies of the same sprites. The aims are 20 microseconds, and a "times_bare" of at most 2. "routines" shows that
// all of them woke in every frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/app/app.h"
#include "platform/draw/image.h"
#include "platform/draw/painter.h"
#include "platform/motion/tween.h"
#include "platform/render/snapshot.h"
#include "platform/render/sprite_copies.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "platform/system/files.h"

namespace crumb {
namespace {

constexpr int kSprites = 400;
constexpr int kTweens = 100;
constexpr int kRoutines = 50;
constexpr int kSide = 52;
constexpr const char* kTreats[] = {"blue", "yellow", "green", "red", "brown", "purple"};

/// Wakes in every frame, which is the most that a routine can cost.
Routine count(long* frames) {
    for (;;) {
        ++*frames;
        co_await seconds(0);
    }
}

class BusyScene {
public:
    BusyScene() {
        Node& ui = addInterface(world().scene());
        for (int i = 0; i < kSprites; ++i) {
            const Vec2 place = Vec2{i % 16 * 27, i / 16 * 29} - Vec2{202, 360};
            Node& node = ui.addChild("treat").at(place);
            auto& image = node.add<Image>(std::string{"board/treats/"} + kTreats[i % std::size(kTreats)], Vec2{kSide});
            if (i < kTweens) moveLocalTo(node, {place + Vec2{0, 40}, 0}, 0.7F).loop(Loop::PingPong);
            if (i < kRoutines) image.start(count(&wakes_));
        }
    }

    long wakes() const { return wakes_; }

private:
    long wakes_ = 0;
    TemporaryFolder folder_;
    App app_{folder_.path(), 1};
};

/// The sprites of a draw list as ready textures, with nothing between them and SDL.
class BareCopies {
public:
    explicit BareCopies(const DrawList& list) {
        for (const DrawItem& item : list) {
            const auto& sprite = std::get<SpriteDraw>(item.shape);
            const glm::ivec2 corner = Vec2{sprite.centre.x, kScreenSize.y - sprite.centre.y} - kSide / 2.F;
            SDL_Texture* texture = textures_.get(Artwork::of(*sprite.sprite), {.size = {kSide, kSide}});
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            copies_.emplace_back(texture, SDL_Rect{corner.x, corner.y, kSide, kSide});
        }
    }

    void draw() {
        for (const auto& [texture, place] : copies_) SDL_RenderCopy(renderer_.get(), texture, nullptr, &place);
        SDL_RenderFlush(renderer_.get());
    }

private:
    Surface surface_ = makeSurface(480, 800, SDL_PIXELFORMAT_RGB888);
    SdlPtr<SDL_Renderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    SpriteCopies textures_{*renderer_};
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> copies_;
};

double microsecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void countWakes(benchmark::State& state, const BusyScene& scene, long before) {
    state.counters["routines"] = {static_cast<double>(scene.wakes() - before), benchmark::Counter::kAvgIterations};
}

void headlessFrame(benchmark::State& state) {
    const BusyScene scene;
    const long before = scene.wakes();
    for ([[maybe_unused]] auto iteration : state) App::headlessFrame();
    countWakes(state, scene, before);
}
BENCHMARK(headlessFrame)->Unit(benchmark::kMicrosecond);

/// The two take turns, so that whatever else the machine is doing slows both alike.
void drawnFrame(benchmark::State& state) {
    const BusyScene scene;
    Snapshot screen;
    BareCopies bare{Painter::paintWorld()};
    double ours = 0;
    double theirs = 0;
    const long before = scene.wakes();
    for ([[maybe_unused]] auto iteration : state) {
        ours += microsecondsOf([&] {
            App::headlessFrame();
            screen.draw(Painter::paintWorld());
        });
        theirs += microsecondsOf([&] { bare.draw(); });
    }
    state.counters["frame_us"] = {ours, benchmark::Counter::kAvgIterations};
    state.counters["bare_us"] = {theirs, benchmark::Counter::kAvgIterations};
    state.counters["times_bare"] = ours / theirs;
    countWakes(state, scene, before);
}
BENCHMARK(drawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crumb
