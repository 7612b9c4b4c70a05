/*
 * Shows one offer drawn at random, sliding it in from one side and out at the other; num tells the
 * closing which offer to move.
 */
#include "map_scene/panels/panel_gift.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "player_data/game_data.h"

namespace crumb {
namespace {

constexpr float kSlideSeconds = 0.5F;

}  // namespace

void PanelGift::GiftPanelShow() {
    GameData::isPanelOpen = true;
    node().setActive(true);
    selectPanel();
}

void PanelGift::selectPanel() {
    const int offers = static_cast<int>(giftPanels.size());
    // The upper bound is exclusive: three offers give 0, 1 or 2. The list must not be empty.
    num = effectRandom().range(0, offers);
    logInfo("num: {}", num);
    logInfo("panels.Length: {}", offers);
    for (int i = 0; i < offers; ++i) giftPanels[i]->setActive(i == num);

    Node& offer = *giftPanels[num];
    // A slide-out left from the last closing would pull against the slide-in.
    offer.cancelTweens();
    moveLocalTo(offer.at(0, 720), Vec3{0}, kSlideSeconds).ease(Ease::OutBack);
}

void PanelGift::CLoseLayer() {
    if (num >= 0) moveLocalTo(*giftPanels[num], {0, -750, 0}, kSlideSeconds);
    // A second close then finds no offer to slide.
    num = -1;
    node().setActive(false);
    GameData::isPanelOpen = false;
}

}  // namespace crumb
