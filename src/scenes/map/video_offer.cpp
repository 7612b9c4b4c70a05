/*
 * Builds the offer of free coins for a video, the popup that gives thanks for watching, and the
 * side button that leads to the offer. The hub holds all three and its methods answer the taps.
 * Both popups draw the prize with `addPrize`, which takes the amount from one constant, so they
 * can't promise different sums.
 */
#include "map_scene/display/small_displays.h"
#include "scenes/map/map_scene.h"

namespace crumb {
namespace {

void addPrize(Node& dialog, float y) {
    kit::icon(dialog, "rays", "ui/light/rays", {0, y + 10}, 170).node().add<RotateGuangQuan>();
    kit::icon(dialog, "coins", "ui/icon/coins", {0, y + 10}, 104);
    kit::label(dialog, "amount", "+" + std::to_string(PanelManager::kVideoCoins), {0, y - 66}, kit::gold(40));
}

}  // namespace

void addVideoOffer(const MapScene& map) {
    const auto offer = map.popup("PanelAds", "Free coins", {390, 420});
    map.hub.adsPanel = offer.root;
    // This replaces the name "dialog", by which clips such as those of the play popup find their
    // target.
    offer.dialog.name = "PanelEarnmoves";
    addPrize(offer.dialog, 56);
    kit::label(offer.dialog, "terms", "for watching a short video", {0, -56}, kit::plum(21));
    kit::iconTextButton(offer.dialog, "ui/glyph/video", "Watch", kit::Glaze::Purple, {0, -128}, {220, 66},
                        map.on("playVideo", &PanelManager::playVideo));
    offer.closeButton(map.on("closePanelAds", &PanelManager::closePanelAds));

    const auto thanks = map.popup("PanelAdsReward", "Thank you!", {360, 310});
    map.hub.adsPanel1 = thanks.root;
    addPrize(thanks.dialog, -4);

    // The button starts hidden but already has its place at the side, so showing it moves no other
    // button.
    map.hub.videoAdsButton.emplace_back(
        map.sideButton("ui/icon/video", map.on("ShowPanelAds", &PanelManager::ShowPanelAds)).hidden());
}

}  // namespace crumb
