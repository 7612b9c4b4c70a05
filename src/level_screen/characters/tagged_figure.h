// What the baker and the bear share: an animator that is steered, ten times a second, by one integer.
#pragma once

#include <string_view>

#include "platform/motion/animator.h"

namespace crumb {

class TaggedFigure : public Component {
public:
    static constexpr std::string_view kTagParameter = "anim_tag";

protected:
    /// A pass of the loop, but for the first, before the wanted tag is written.
    virtual void checkProgress(int shownTag) = 0;
    /// A clip that plays once gives way at 70% of its length.
    bool clipHasPlayed() const { return animator_->normalizedTime() >= 0.7F; }

    int wantedTag_ = 0;

private:
    void onStart() override;
    Routine steer();

    Ref<Animator> animator_;
};

}  // namespace crumb
