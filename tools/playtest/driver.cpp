/*
 * Drives a headless game one frame at a time. Game time passes through step(), and waits, taps and
 * drags are built on it, so conditions are looked at between frames. Most actions start the game
 * on first use; loading a scene only sets it up, which lets a script go straight to its own scene.
 * Failures such as a timeout or a missing asset are thrown.
 */
#include "playtest/driver.h"

#include <utility>

#include "platform/core/answers.h"
#include "platform/core/log.h"
#include "platform/draw/painter.h"
#include "platform/input/input.h"
#include "platform/render/snapshot.h"
#include "platform/scene/world.h"
#include "platform/system/settings.h"
#include "platform/system/wall_clock.h"
#include "platform/widgets/button.h"
#include "scenes/game.h"

namespace crumb {
namespace {

/// A button that travels farther in a frame is still sliding in, and would be gone from under the finger.
constexpr float kRestingPoints = 2;

long framesIn(float seconds) {
    // Rounds up to whole frames, less a thousandth to absorb the error of a float. At 60 frames a
    // second, 0.1F gives slightly more than 6 and would otherwise become 7.
    return std::lround(std::ceil(static_cast<double>(seconds) * App::kHeadlessFrameRate - 1e-3));
}

// One active node in the tree with its position on the screen is enough, so a container placed
// outside still counts through its children.
bool reachesScreen(Node& top) {
    bool reaches = false;
    top.forEach([&](const Node& node) {
        reaches = reaches || (node.active() && kWholeScreen.contains(Driver::placeOf(node)));
    });
    return reaches;
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    // The temporary folder is held in a member, so it stays for as long as the driver may restart
    // the game in it.
    if (options_.dataFolder.empty()) options_.dataFolder = throwAway_.emplace().path();
    app_.emplace(options_.dataFolder, options_.seed, checkShippedFiles);
}

void Driver::setUp() {
    // The flag is set before the work, so nested calls do not set up twice; restart() clears it.
    if (!std::exchange(started_, true)) setUpGame(*app_);
}

void Driver::start() {
    if (started_) return;
    setUp();
    loadScene(firstScene());
}

void Driver::loadScene(std::string_view name) {
    setUp();
    awaitAnswers();
    openScene(name);
}

void Driver::loadScene(const Builder& build) {
    setUp();
    // Numbered, so that each builder gets a scene name of its own.
    const std::string name = fmt::format("own scene {}", ++ownScenes_);
    world().addScene(name, build);
    loadScene(name);
}

void Driver::restart() {
    // Throws before the old game is torn down.
    checkAssets();
    // Carried across the restart, so time moved by WallClock::advance is not lost. The seed rises
    // by one: a game begun with 7 comes back with 8.
    const double now = WallClock::now();
    app_.emplace(options_.dataFolder, ++options_.seed, checkShippedFiles);
    WallClock::set(now);
    started_ = false;
    minimised_ = false;
}

void Driver::step(int frames) {
    start();
    for (int frame = 0; frame < frames; ++frame) {
        App::headlessFrame();
        if (afterEachFrame) afterEachFrame();
    }
}

void Driver::wait(float seconds) {
    start();
    for (long left = framesIn(seconds); left > 0; --left) step();
}

void Driver::waitFor(std::string_view what, const std::function<bool()>& done, float patience) {
    start();
    // The condition is tested before the first frame and again after the last, so something
    // already true costs no time.
    for (long left = framesIn(patience); !done(); --left) {
        if (left == 0) {
            throw std::runtime_error(fmt::format("gave up waiting for {} after {} s, in the scene \"{}\"", what,
                                                 patience, world().sceneName()));
        }
        step();
    }
}

Node& Driver::until(std::string_view nodeName) {
    waitFor(fmt::format("\"{}\" to show", nodeName), [&] { return shown(nodeName) != nullptr; });
    return *shown(nodeName);
}

Node* Driver::shown(std::string_view nodeName) {
    Node* found = nullptr;
    world().root().forEach([&](Node& node) {
        // forEach cannot be stopped, so the first match is kept by skipping the rest.
        if (found != nullptr || !node.active() || node.name != nodeName) return;
        if (Placement::from(node).alpha > 0 && reachesScreen(node)) found = &node;
    });
    return found;
}

Vec2 Driver::placeOf(const Node& node) {
    return Placement::from(node).screen.position;
}

void Driver::tap(std::string_view name) {
    std::optional<Vec2> place;
    const auto isAtRest = [&] {
        const Button* button = Button::findTappable(name);
        // Keeps last frame's centre and stores the new one. Two sightings in a row are needed, so
        // at least one frame passes, and a button that vanishes starts over.
        const auto before =
            std::exchange(place, button != nullptr ? std::optional{button->screenCentre()} : std::nullopt);
        return before && place && glm::distance(*before, *place) <= kRestingPoints;
    };
    waitFor(fmt::format("a button \"{}\" to tap", name), isAtRest, kTapPatience);
    touch(*place);
}

void Driver::touch(Vec2 point) {
    drag(point, point, 0);
}

void Driver::drag(Vec2 from, Vec2 to, int frames) {
    start();
    input().feedPress(from);
    step();
    // With 0 frames, as for a touch, the loop and its division are skipped. With 4, the finger
    // moves a quarter at a time and is at `to` before the release.
    for (int frame = 1; frame <= frames; ++frame) {
        input().feedMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    input().feedRelease(to);
    step();
}

void Driver::back() {
    start();
    input().feedBack();
    step();
}

void Driver::setPaused(bool paused) {
    start();
    // Only a change reaches the app, so repeated calls do not send it the same event twice.
    if (std::exchange(minimised_, paused) != paused) App::setPaused(paused);
}

void Driver::shot(const std::filesystem::path& file) {
    start();
    Snapshot{}.draw(Painter::paintWorld()).save(file);
}

void Driver::checkAssets() {
    if (!missingAssets().empty())
        throw std::runtime_error(fmt::format("there is no {}", fmt::join(missingAssets(), ", no ")));
}

}  // namespace crumb
