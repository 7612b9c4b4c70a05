/*
 * Sets up a run's process-wide state, steps the world frame by frame and commits `Prefs` along the
 * way. A headless frame is an ordinary one with waiting and clock steps before it. The frame and
 * the destructor share one process-wide flag, which decides whether the end of the run may save.
 */
#include "platform/app/app.h"

#include "platform/audio/mixer.h"
#include "platform/core/answers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/system/data_folder.h"
#include "platform/system/settings.h"
#include "platform/system/wall_clock.h"

namespace crumb {
namespace {

struct FrameState {
    bool running = false;
};

void saveBeforeQuitting() {
    // Read before the commit, which may change the error; the success is logged only if an earlier
    // write had failed.
    const bool wasBehind = !Prefs::writeError().empty();
    if (!Prefs::commit()) {
        logError("The game quits with progress that it could not save, after one more try: {}", Prefs::writeError());
    } else if (wasBehind && Prefs::writeError().empty()) {
        logInfo("What could not be saved before was saved as the game quit");
    }
}

}  // namespace

App::App(const std::filesystem::path& dataFolder, std::uint64_t seed, const std::function<void()>& checkShippedFiles) {
    resetProcessState();
    seedRandom(seed);
    DataFolder::open(dataFolder);
    Settings& inForce = settings();
    if (const auto own = dataFolder / DataFolder::kSettingsFile; exists(own)) inForce.overlay(own);
    if (checkShippedFiles) checkShippedFiles();
    damagedSave_ = Prefs::open(dataFolder / DataFolder::kSaveFile);
}

App::~App() {
    // A frame that an exception cut short may be half done, and must not be saved.
    if (!processWide<FrameState>().running) {
        // Components hear of the quit and are cleared before the save, so what they write to
        // `Prefs` then is still included.
        world().sendApplicationQuit();
        world().clear();
        saveBeforeQuitting();
    }
    resetProcessState();
}

void App::frame(float realSeconds) {
    World& everything = world();
    processWide<FrameState>().running = true;
    everything.beginFrame(realSeconds);
    input().dispatch();
    deliverAnswers();
    everything.update();
    Prefs::commit();
    // A scene change can write progress after the first commit, so it gets its own.
    if (everything.changeScene()) Prefs::commit();
    // Not reached when something above throws: the flag stays set, and `~App` then skips the save.
    // Clearing it during unwinding would break that.
    processWide<FrameState>().running = false;
}

void App::headlessFrame() {
    awaitAnswers();
    WallClock::advance(1.0 / kHeadlessFrameRate);
    frame(1.F / kHeadlessFrameRate);
}

void App::setPaused(bool paused) {
    mixer().suspend(paused);
    world().sendApplicationPause(paused);
    // Comes after the components have heard, so that what they store on a pause is saved too.
    Prefs::commit();
}

}  // namespace crumb
