/*
 * Gives a level's one-time booster gift and plays its reveal. Saving and showing are separate: the
 * gift and a preference flag are written at once, while the panel runs burst, flight and rest on
 * timers and saves nothing. A closed panel therefore costs the player no boosters.
 */
#include "level_screen/result/reward_property.h"

#include <algorithm>

#include "level_screen/boosters/booster_table.h"
#include "level_screen/game_ui_manager.h"
#include "platform/motion/tween.h"
#include "platform/storage/prefs.h"

namespace crumb {
namespace {

struct Gift {
    int level;
    int tag;
    std::string_view givenKey;
};

// The order is shared: a gift's index here also picks its entry in `sprite_name` and
// `to_position`, so all three must be reordered together.
constexpr std::array<Gift, 4> kGifts{{
    {5, kOneCellTag, PropertyData::property_name_one},
    {12, kAreaTag, PropertyData::property_name_nine},
    {18, kRowTag, PropertyData::property_name_h},
    {25, kColumnTag, PropertyData::property_name_v},
}};

/// The burst, the flight and the rest on the button each take this long.
constexpr float kStepSeconds = 0.6F;

const Gift* giftOf(int level) {
    const auto* gift = std::ranges::find(kGifts, level, &Gift::level);
    return gift == kGifts.end() ? nullptr : gift;
}

}  // namespace

bool RewardProperty::isDue(int level) {
    const Gift* gift = giftOf(level);
    return gift && Prefs::getInt(gift->givenKey) == 0;
}

// Does not look at the flag itself, so a second call would add three more; `isDue` is the test for
// that. A level without a gift changes nothing.
void RewardProperty::give(int level) {
    const Gift* gift = giftOf(level);
    if (!gift) return;
    findBooster(gift->tag)->add(kGiftCount);
    Prefs::setInt(gift->givenKey, 1);
}

void RewardProperty::showRewardPanel(int level) {
    game_level = level;
    const Gift* gift = giftOf(level);
    const std::size_t index = gift ? gift - kGifts.data() : 0;
    bg->setActive(true);
    effect_kuo->setActive(true);
    target_sprite->setSprite(sprite_name[index]);
    after(kStepSeconds, [this, index] { fly(index); });
}

void RewardProperty::fly(std::size_t gift) {
    effect_kuo->setActive(false);
    move_sprite->setSprite(sprite_name[gift]);
    Node& icon = move_sprite->node();
    // The last flight left the icon at its target, so it goes back to the place noted at start-up.
    icon.localPosition = begin_pos;
    icon.setActive(true);
    moveLocalTo(icon, to_position[gift]->localPosition, kStepSeconds).ease(Ease::InOutSine).then(*this, [this] {
        start(MoveEnd());
    });
}

Routine RewardProperty::MoveEnd() {
    co_await seconds(kStepSeconds);
    move_sprite->node().setActive(false);
    // Reached about 1.8 seconds after the panel opens: three steps of 0.6 each.
    if (const Gift* gift = giftOf(game_level)) gum->changePropertystatus(gift->tag);
}

void RewardProperty::hideRewardPanel() {
    bg->setActive(false);
}

}  // namespace crumb
