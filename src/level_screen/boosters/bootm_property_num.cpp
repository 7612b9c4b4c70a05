/*
 * Polls one booster's stock through the table and swaps its button between count and price
 * whenever the number differs from the last seen.
 */
#include "level_screen/boosters/bootm_property_num.h"

#include "level_screen/boosters/booster_table.h"
#include "platform/core/game_time.h"

namespace crumb {

void showBoosterCount(int count, Label& text, Node& countBadge, Node& priceBadge) {
    if (text.number() != count) text.setNumber(count);
    countBadge.setActive(count > 0);
    priceBadge.setActive(count <= 0);
}

void BootmPropertyNUm::onStart() {
    text = text_num->child("Text").get<Label>();
    booster_ = findBooster(node().name);
}

void BootmPropertyNUm::onUpdate() {
    if (!isSixthFrame()) return;
    const int count = booster_ ? *booster_->count : 0;
    // As `num` starts at -1, a stock of 0 still gets drawn on the first look.
    if (std::exchange(num, count) != count) showBoosterCount(count, *text, *text_num, *coin);
}

}  // namespace crumb
