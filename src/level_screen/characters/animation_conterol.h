// The moods of the baker who watches the level.
#pragma once

#include "level_screen/characters/tagged_figure.h"

namespace crumb {

enum class GirlAnimaitonState { Idle, Win, WinOnec, Fail };

class AnimationConterol final : public TaggedFigure {
public:
    /// The values of the animator's "anim_tag".
    enum Tag { kIdle = 0, kJump = 2, kWin = 3, kFail = 5 };

    /// `WinOnec` is one jump; the others last until the next request.
    void AnimationStateMachine(GirlAnimaitonState state);
    int Lion_state() const { return wantedTag_; }

private:
    void checkProgress(int shownTag) override;
};

}  // namespace crumb
