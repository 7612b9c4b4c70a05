/*
 * Builds the "How to play" popup from a table of tips, one row each, and hands it to the hub. The
 * hub's PanelManager opens it from a side button and closes it again.
 */
#include "scenes/map/map_scene.h"

namespace crumb {
namespace {

struct Tip {
    const char* sprite;
    const char* text;
};

constexpr std::array<Tip, 4> kTips{{
    {"board/treats/blue", "Swap two treats to line up three of a kind."},
    {"board/specials/row_red", "Four in a line make a treat that sweeps the board."},
    {"board/specials/bomb_purple", "An L or a T makes a bomb."},
    {"board/pieces/heart_cake", "Five in a line make a heart cake. Swap it with any treat!"},
}};

}  // namespace

void addHelpPanel(const MapScene& map) {
    const auto popup = map.popup("PanelShow", "How to play", {420, 510});
    map.hub.panelShow = popup.root;
    // The rows stand at 130, 33, -64 and -161. A step of 97 with rows 90 high leaves 7 between
    // them, so a fifth tip needs a taller popup.
    float y = 130;
    for (const Tip& tip : kTips) {
        Node& row = kit::picture(popup.dialog, "tip", "ui/panel/inset", {0, y}, {352, 90}).node();
        kit::icon(row, "picture", tip.sprite, {-130, 0}, 64);
        kit::label(row, "text", tip.text, {-88, 0}, kit::aligned(Align::Left, kit::plum(19, {252, 76})));
        y -= 97;
    }
    popup.closeButton(map.on("closePanelShow", &PanelManager::closePanelShow));
    map.sideButton("ui/glyph/info", map.on("openPanelShow", &PanelManager::openPanelShow));
}

}  // namespace crumb
