/*
 * Builds the popup that asks for a rating, hands its root to the hub, and adds the star button at
 * the side that leads to it.
 */
#include "scenes/map/map_scene.h"

namespace crumb {

void addRatePanel(const MapScene& map) {
    const auto popup = map.popup("PanelRate", "Rate us", {400, 470});
    map.hub.ratePanel = popup.root;
    kit::picture(popup.dialog, "jar", "map/landmarks/jam-jar", {0, 104}, Vec2{200, 230} * 0.85F);
    // The square bends the row into a smile: the middle star is at y -16, its neighbours at -13
    // and the outer two at -4.
    for (int i = -2; i <= 2; ++i) kit::icon(popup.dialog, "star", "ui/icon/star", {60 * i, -16 + 3 * i * i}, 56);
    kit::label(popup.dialog, "plea", "Enjoying the trail? Tell us what you think!", {0, -80}, kit::plum(21, {300, 56}));
    kit::textButton(popup.dialog, "Rate", kit::Glaze::Green, {0, -156}, {190, 66},
                    map.on("StartRate", &PanelManager::StartRate));

    // One handler serves both the close button and the side button, so a change to `OpenRatePanel`
    // is felt at both.
    const Handler toggle = map.on("OpenRatePanel", &PanelManager::OpenRatePanel);
    popup.closeButton(toggle);
    map.sideButton("ui/icon/star", toggle);
}

}  // namespace crumb
