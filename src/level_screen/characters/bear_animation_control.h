// The bear of the bear-attack levels: he idles, is hit, strikes back, and at last keels over.
#pragma once

#include "level_screen/characters/tagged_figure.h"
#include "platform/scene/pool.h"

namespace crumb {

class GameUIManager;

enum class BearAnimationState { Idle, HIT, ATTACK, DEAD };

class BearAnimationControl final : public TaggedFigure {
public:
    /// The values of the animator's "anim_tag".
    enum Tag { kIdle, kAttack, kHit, kDead };

    void AnimationStateMachine(BearAnimationState state);
    int BearState() const { return wantedTag_; }

    Template hitBearEffect;  ///< Optional.
    Ref<GameUIManager> gum;  ///< Told when his death has played.

private:
    void checkProgress(int shownTag) override;
    void takeHit();
};

}  // namespace crumb
