/*
 * Fills the bar along the top of the map with three counters: lives, coins and stars. Lives and
 * coins are pills that open a panel of the hub when tapped, built by `addTopUp`, and the stars are
 * a plain counter. The components that keep the numbers up to date go on the label or on the pill
 * around it.
 */
#include "map_scene/display/coin_number.h"
#include "map_scene/display/small_displays.h"
#include "map_scene/lives/heart_ui_manager.h"
#include "scenes/map/map_scene.h"

namespace crumb {
namespace {

constexpr float kRowY = -28;

/// The whole pill is the button; the plus on its end only says so.
Label& addTopUp(Node& bar, std::string name, std::string_view icon, float x, float width, Handler onTap) {
    Label& label = kit::counterPill(bar, std::move(name), icon, {x, kRowY}, width);
    label.node().at(3, 0);
    // Takes the icon and the plus out of the room for the text: a pill 136 wide leaves 74.
    label.style.box.x = width - 62;
    Node& pill = *label.node().parent();
    kit::icon(pill, "knob", "ui/round/green", {width / 2 - 10, -1}, 36);
    kit::icon(pill, "plus", "ui/glyph/plus", {width / 2 - 10, 0.5F}, 25);
    // The tap area reaches 8 past the pill at either end.
    pill.add<Button>(Vec2{width + 16, 48}, std::move(onTap));
    return label;
}

void addLives(const MapScene& map) {
    Label& wait = addTopUp(map.topBar, "lives", "ui/icon/heart", -154, 136,
                           map.on("OpenHeartPanel", &PanelManager::OpenHeartPanel));
    // `addTopUp` hands back the label, so the pill is reached as its parent.
    Node& pill = *wait.node().parent();
    auto& lives = pill.add<HeartUIManager>();
    // The pill's own label shows the wait for the next life. The number of lives is a second,
    // small label at x -58, near the pill's left end.
    lives.heart_cd = wait;
    lives.heart_num = kit::label(pill, "heart_num", "", {-58, 1}, kit::white(20));
    for (int i = 0; i < kMaxLives; ++i) {
        // Hung under the pill, clear of its edge.
        const Vec2 at{-23 + 13 * i, -24};
        lives.hearts.emplace_back(kit::icon(pill, "heart", "ui/icon/heart", at, 12).node());
    }
}

}  // namespace

void addTopBar(const MapScene& map) {
    map.topBar.add<UIPosition>().ContainerToolkit = map.topBar;
    kit::picture(map.topBar, "valance", "map/valance", {0, -38}).node().add<Collider>(Vec2{480, 60}, Vec2{0, 8});
    addLives(map);
    addTopUp(map.topBar, "coins", "ui/icon/coin", 19, 156, map.on("OpenShopPanel", &PanelManager::OpenShopPanel))
        .node()
        .add<CoinNumber>();
    // Made straight from `counterPill`, so it has neither plus nor button.
    map.hub.topSnowNumber = kit::counterPill(map.topBar, "stars", "ui/icon/star", {178, kRowY}, 104);
}

}  // namespace crumb
