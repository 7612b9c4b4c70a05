/*
 * Keeps one act on at a time and reports its end once, whether its clock, the player or the next
 * act ended it.
 */
#include "platform/ads/ad_stage.h"

#include <utility>

namespace crumb {

void AdStage::present(Act act, std::function<void(bool)> ended) {
    // The old act must report before its callback is overwritten.
    dismiss();
    act_ = act;
    secondsLeft_ = kVideoSeconds;
    ended_ = std::move(ended);
}

void AdStage::advance(float realSeconds) {
    if (act_ != Act::Video) return;
    secondsLeft_ -= realSeconds;
    if (secondsLeft_ <= 0) end(true);
}

void AdStage::end(bool watched) {
    act_ = Act::Nothing;
    // Emptied before the call, so that a callback which presents a new act does not lose the new
    // one's.
    if (const auto ended = std::exchange(ended_, nullptr)) ended(watched);
}

}  // namespace crumb
