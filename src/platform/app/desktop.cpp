#include "platform/app/desktop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/app/app.h"
#include "platform/app/window.h"
#include "platform/audio/mixer.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/draw/painter.h"
#include "platform/input/input.h"
#include "platform/system/host.h"

namespace crumb {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall the game goes on where it was instead of leaping ahead.
constexpr Seconds kLongestFrame{0.1F};
/// While game time stands and the picture does too, frames only look for a change.
constexpr Seconds kDozingFrame{0.25F};
/// Frames up to this long sleep through; longer ones wake for what happens.
constexpr Seconds kLongestSleep{0.05F};
constexpr int kStillFramesBeforeDozing = 10;
constexpr int kMinimisedWakeMilliseconds = 1000;
/// While nothing moves but the steady motion of things at rest, as figures breathe and swing, a picture is painted
/// only once in this many frames: the eye sees no difference in so small a motion, and the game does half the work.
constexpr int kFramesAPoseIsShown = 2;

/// `frames`: how many frames the game sleeps through, while it rests.
Seconds frameLength(int stillFrames, int frames) {
    const bool dozing = gameTime().scale == 0 && stillFrames >= kStillFramesBeforeDozing && input().idle();
    const int rate = std::max(1, gameTime().targetFrameRate);
    return dozing ? kDozingFrame : Seconds{static_cast<float>(frames) / static_cast<float>(rate)};
}

/// Handles events until the next frame is due, when `frames` have passed since the last began, or a touch comes. No
/// frame is while the window is minimised.
void awaitNextFrame(Window& window, Clock::time_point lastStart, int stillFrames, int frames) {
    while (!Host::quitRequested()) {
        if (window.minimised()) {
            window.awaitEvents(kMinimisedWakeMilliseconds);
            continue;
        }
        const Seconds length = frameLength(stillFrames, frames);
        const auto left = std::chrono::ceil<Clock::duration>(length - (Clock::now() - lastStart));
        if (left <= Clock::duration::zero()) return;
        if (length > kLongestSleep || frames > 1) {
            // A touch wakes a dozing frame, or one that sleeps through the frame before it, at once.
            window.awaitEvents(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
            if (!input().idle()) return;
            continue;
        }
        // Input waits for the frame whether it is taken in now or then, and waiting on the display would wake the
        // process again and again within the frame.
        std::this_thread::sleep_for(left);
        window.handleEvents();
    }
}

}  // namespace

Desktop::Desktop(const char* title, std::string_view iconSprite)
    : window_(std::make_unique<Window>(title, iconSprite)) {}

Desktop::~Desktop() = default;

void Desktop::run() {
    window_->show(Painter::paintPicture());
    logInfo("The first picture is up");
    // Finding the sound device can take a while, which the first picture should not wait for.
    mixer().open();

    Clock::time_point frameStart = Clock::now();
    int stillFrames = 0;
    int framesShown = 0;
    bool resting = false;
    while (!Host::quitRequested()) {
        awaitNextFrame(*window_, frameStart, stillFrames, resting ? kFramesAPoseIsShown : 1);
        if (Host::quitRequested()) break;
        const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
        const bool touched = !input().idle();
        // What counts real time during a pause must get the whole of a dozing frame.
        const Seconds longest = gameTime().scale == 0 ? kDozingFrame + kLongestFrame : kLongestFrame;
        App::frame(std::min<Seconds>(frameStart - previousStart, longest).count());
        // Input and everything that the game itself moves are shown at once, and a frame that slept through the one
        // before it is due to be shown.
        if (!touched && !resting && ++framesShown < kFramesAPoseIsShown && Painter::onlyPosesChanged()) continue;
        framesShown = 0;
        const bool changed = window_->show(Painter::paintPicture());
        stillFrames = changed || touched ? 0 : std::min(stillFrames + 1, kStillFramesBeforeDozing);
        // At rest the game wakes only for the frames that it shows, or for a touch.
        resting = !touched && Painter::restingAfterPicture();
    }
}

}  // namespace crumb
