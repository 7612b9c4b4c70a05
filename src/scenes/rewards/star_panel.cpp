// The star panel: a baking tray of level buttons, and the dots of its pages.

#include "scenes/rewards/rewards.h"

namespace crumb {
namespace {

// The sprite component is added before the button, because the button's handler is bound to that
// very component.
void buildSnowLevel(Node& button) {
    auto& level = button.add<SnowLevelButtonSprite>();
    button.add<Button>(Vec2{84, 92}, handler("snowLevelBtnClk", level, &SnowLevelButtonSprite::snowLevelBtnClk));
    kit::picture(button, "face", "map/level/passed", {0, -2}, {79, 84});
    kit::label(button, "Label", "", {0, 5}, kit::white(25));
    kit::icon(button, "snow1", "ui/icon/star", {-15, -39}, 32);
    kit::icon(button, "snow2", "ui/icon/star", {15, -39}, 32);
}

}  // namespace

PanelSnow& addStarPanel(const MapScene& map) {
    const auto popup = map.popup("PanelSnow", "More stars", {452, 580});
    Node& dialog = popup.dialog;
    auto& panel = popup.root.add<PanelSnow>();
    panel.ap = map.audio;
    // Only recipes are handed over here, for the level button and then for the dot. This function
    // itself builds neither.
    panel.snowLevel = Template{"snowLevel", buildSnowLevel};
    panel.di = Template{"di", [](Node& dot) { dot.add<Image>("rewards/props/dot"); }};

    kit::label(dialog, "hint", "Stars still to win", {-60, 188}, kit::plum(22));
    panel.snowNum = kit::counterPill(dialog, "snowNum", "ui/icon/star", {102, 188}, 104);

    Node& tray = kit::picture(dialog, "tray", "ui/panel/inset", {0, -14}, {404, 336}).node();
    Node& window = tray.addChild("window");
    // The clip is a little smaller than the tray, 400 by 330 inside 404 by 336, so pages that
    // slide past are cut off just inside the tray's edge.
    window.clipSize = {400, 330};
    // The columns are laid out a little left of their parent's middle.
    panel.btnPanel = window.addChild("pages").at(7, 8).scaled(0.95F).addChild("btnPanel");
    // The dots hang on the dialog and not in the clipped window. The tray's lower edge is at -14 -
    // 168 = -182, so a dot at -204 would be cut away inside it.
    panel.dotRow = dialog.addChild("dots").at(0, -204);
    panel.dragHint = kit::label(dialog, "dragHint", "Drag across to turn the page", {0, -236}, kit::plum(18)).node();
    popup.closeButton(handler("CloseLayer", panel, &PanelSnow::CloseLayer));
    return panel;
}

}  // namespace crumb
