// The chances that a tutorial's lesson is played with. A lesson comes out the same on every seed: its board, and every
// piece that falls into it until its last step, are drawn from streams of its own, which the tests play through.
#pragma once

#include <optional>

#include "platform/core/random.h"
#include "platform/scene/component.h"

namespace crumb {

class LessonDraws final : public Component {
public:
    /// Once the level's pet, if any, has had its roll: the falls do not hang on the player's pets either.
    void startFalls();
    /// The lesson is over, or will not be given: the player's own draws come back.
    void giveBack();

protected:
    /// Before the board is laid out, which is why it comes first in the scene.
    void onCreate() override;
    void onDestroy() override { giveBack(); }

private:
    int levelIndex_ = 0;
    /// Put aside while the lesson draws from its own.
    std::optional<Random> playersDraws_;
};

}  // namespace crumb
