// What the stand-in advertising networks have on the screen. The game draws it and passes on the player's touches.
#pragma once

#include <functional>

#include "platform/core/process_state.h"
#include "platform/core/ref.h"

namespace crumb {

class AdStage {
public:
    enum class Act { Nothing, Card, Video };
    static constexpr float kVideoSeconds = 5;

    /// The banner that shows, if any.
    Ref<Tracked> banner;

    Act act() const { return act_; }
    float secondsLeft() const { return secondsLeft_; }

    /// Dismisses whatever is on. `ended` hears whether a video ran to its end.
    void present(Act act, std::function<void(bool watched)> ended);
    void advance(float realSeconds);
    /// The player closes the card or skips the video.
    void dismiss() { end(false); }

private:
    void end(bool watched);

    Act act_ = Act::Nothing;
    float secondsLeft_ = 0;
    std::function<void(bool)> ended_;
};

inline AdStage& adStage() {
    return processWide<AdStage>();
}

}  // namespace crumb
