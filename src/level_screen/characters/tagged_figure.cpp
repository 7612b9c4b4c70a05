/*
 * Loops from the start on: writes the wanted tag, waits 0.1 seconds, then lets the subclass judge
 * the tag now shown.
 */
#include "level_screen/characters/tagged_figure.h"

namespace crumb {

void TaggedFigure::onStart() {
    wantedTag_ = 0;
    animator_ = node().getInChildren<Animator>();
    start(steer());
}

Routine TaggedFigure::steer() {
    for (;;) {
        animator_->setInteger(kTagParameter, wantedTag_);
        co_await seconds(0.1F);
        checkProgress(animator_->getInteger(kTagParameter));
    }
}

}  // namespace crumb
