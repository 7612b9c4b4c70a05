/*
 * Lists the levels that still have stars to win as buttons, twelve to a page, and lets a finger
 * drag from page to page. Opening the panel rebuilds the buttons and dots from the save, so it
 * shows the stars won since. While it is open, each update goes through press, drag and release in
 * that order, and `pressbeginPoint` is set just as long as a drag lasts. A tapped button stores
 * its level and opens the play popup.
 */
#include "map_scene/rewards/panel_snow.h"

#include <algorithm>

#include "map_scene/panels/panel_play.h"
#include "platform/core/game_time.h"
#include "platform/input/collider.h"
#include "platform/input/input.h"
#include "platform/motion/tween.h"
#include "player_data/game_data_manager.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {
namespace {

constexpr int kPageColumns = 4;
constexpr int kButtonsAPage = 12;
constexpr int kPageWidth = 480;
/// A finger that moves less than this many points is still tapping.
constexpr float kTapSlack = 8;

void destroyChildren(const Node& parent) {
    for (Node* child : parent.children()) child->destroy();
}

}  // namespace

void PanelSnow::snowPanelShow() {
    ads().HideBannerAds();
    ap->button_click.play();
    GameData::isPanelOpen = true;
    node().setActive(true);
    snowMission->setActive(false);
    addLevelSprite();
}

void PanelSnow::CloseLayer() {
    ap->button_click.play();
    GameData::isPanelOpen = false;
    node().setActive(false);
}

void PanelSnow::buttonClicked(const Node& button) {
    Commondata::isGotoPlayPanel = true;
    // The name must be a number, as `addButton` makes it; `std::stoi` throws on anything else.
    playerData().setLevelNumber(std::stoi(button.name));
    showPlayPopup();
}

void PanelSnow::addLevelSprite() {
    destroyChildren(*btnPanel);
    // A slide still under way would move the holder off page 0 again, and a drag cut short by
    // hiding the panel may have left the buttons untouchable.
    btnPanel->cancelTweens();
    btnPanel->at(0, 0).touchable = true;
    pressbeginPoint.reset();
    pages = z = total = 0;

    // Goes one level past those the save has an entry for: 30 entries list level 31 too, unless
    // the game ends before it.
    const int last = std::min(playerData().GetLevelInfoCount() + 1, kLevelCount);
    int place = 0;
    for (int level = 1; level <= last; ++level) {
        const int stars = playerData().getLevelStars(level);
        // `place` moves on only for a level that is listed, so full ones leave no gap: with level
        // 2 complete, levels 1 and 3 take places 0 and 1.
        if (stars < kMaxStars) addButton(place++, level, stars);
    }
    snowNum->setNumber(total);
    dragHint->setActive(pages > 0);
    addDots();
}

void PanelSnow::addButton(int place, int level, int stars) {
    // Places come in rising order, so the last button leaves `pages` at the last index. Place 17
    // is page 1, column 1, row 1, which puts it at x 480 + 105 - 165 = 420 and y 0.
    pages = place / kButtonsAPage;
    total += kMaxStars - stars;
    const int column = place % kPageColumns;
    const int row = place % kButtonsAPage / kPageColumns;

    Node& button = snowLevel.instantiate(*btnPanel);
    button.name = std::to_string(level);
    button.at(Vec2{pages * kPageWidth + column * 105 - 165, 100 - row * 100});
    button.child("Label").get<Label>()->setNumber(level);
    button.child("snow1").setActive(stars >= 1);
    button.child("snow2").setActive(stars >= 2);
    if (stars == 1) button.child("snow1").at(0, -43);
}

void PanelSnow::addDots() {
    destroyChildren(*dotRow);
    dots_.clear();
    // Dots stand 28 points apart for up to 13 pages, and closer beyond that so the row stays
    // within 380 points.
    const float step = std::min(28.F, 380 / static_cast<float>(pages + 1));
    for (int page = 0; page <= pages; ++page) {
        // Centres the row: three pages give -28, 0 and 28. An empty list still gets one dot.
        Node& dot = di.instantiate(*dotRow).at(step * static_cast<float>(2 * page - pages) / 2, 0);
        dot.name = "di" + std::to_string(page);
        dots_.emplace_back(dot.get<Image>());
    }
    markPage();
}

void PanelSnow::onUpdate() {
    // The play popup clears the flag when it closes, with this panel still open under it.
    GameData::isPanelOpen = true;
    // A time scale of 0 leaves the pages still.
    if (gameTime().scale != 0) DesktopUpdate();
}

void PanelSnow::DesktopUpdate() {
    if (input().pointerWentDown()) press();
    if (!pressbeginPoint) return;
    drag();
    if (!input().pointerHeld()) release();
}

void PanelSnow::press() {
    const Collider* touched = Input::colliderAt(input().pointer());
    // A touch on nothing, or on something outside this panel such as a popup above it, starts no
    // drag.
    if (!touched || touched->node().getInParents<PanelSnow>() != this) return;
    // Stops a slide in progress before the holder's position is noted, so the drag starts from
    // where the holder stands.
    btnPanel->cancelTweens();
    pressbeginPoint = input().pointer();
    beginPoint = btnPanel->localPosition;
}

void PanelSnow::drag() {
    const float distance = input().pointer().x - pressbeginPoint->x;
    btnPanel->localPosition.x = beginPoint.x + distance;
    // A button travels with the finger, so letting go of it would count as a tap.
    if (std::abs(distance) > kTapSlack) btnPanel->touchable = false;
}

void PanelSnow::release() {
    const float distance = input().pointer().x - pressbeginPoint->x;
    pressbeginPoint.reset();
    btnPanel->touchable = true;
    // A drag of 300 to the right on page 2 goes back to page 1, while exactly 240 stays. At either
    // end the page is clamped, and the holder slides back.
    if (distance > max_x) z = std::max(z - 1, 0);
    if (distance < min_x) z = std::min(z + 1, pages);
    moveLocalTo(*btnPanel, Vec3{-z * kPageWidth, 0, 0}, 0.2F).ease(Ease::OutCubic);
    markPage();
}

void PanelSnow::markPage() {
    for (int page = 0; page <= pages; ++page) {
        // The page in view has the larger, fainter dot.
        dots_[page]->color.a = page == z ? 0.7F : 1;
        dots_[page]->node().localScale = Vec3{page == z ? 1.7F : 1};
    }
}

}  // namespace crumb
