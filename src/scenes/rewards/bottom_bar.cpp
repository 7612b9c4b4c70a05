// The picnic cloth along the map's lower edge, with a plate for each reward.

#include "scenes/rewards/rewards.h"
#include "scenes/shop/shop_panel.h"

namespace crumb {
namespace {

// The four plates stand 84 apart, from -126 to 126. Each is 80 wide, so a wider plate needs a
// wider step, here and in the header.
constexpr Vec2 kShopButtonPlace{126, -346};
constexpr Vec2 kBadgeCorner{25, 30};

Node& addPlate(Node& bar, const std::string& icon, std::string caption, Vec2 at, Handler onTap) {
    Node& button = kit::pictureButton(bar, "rewards/bar/plate", at, Vec2{80}, std::move(onTap));
    kit::icon(button, "icon", "rewards/icon/" + icon, {0, 4}, 60);
    kit::label(button, "caption", std::move(caption), {0, -38}, kit::white(17));
    return button;
}

// kit::badge returns the text, and the text's parent is the badge itself. The text is renamed
// "Label", and the badge is what gets hidden and returned, so callers show or hide the whole of
// it.
Node& addWaitingBadge(Node& button, std::string name, std::string text) {
    Label& count = kit::badge(button, std::move(name), kBadgeCorner);
    count.node().name = "Label";
    count.text = std::move(text);
    Node& badge = count.node().parent()->hidden();
    // Key times are parts of the clip: the badge swells to 1.25 by 0.19 s, is back at 0.48 s, and
    // rests for the other 1.9 s.
    badge.add<Animator>()
        .add(Clip{"beat", 2.4F}.looped().scale("", {{0, {1, 1}}, {0.08F, {1.25F, 1.25F}}, {0.2F, {1, 1}}}))
        .play("beat");
    return badge;
}

/// A shortcut that also puts the drawer away.
Handler closingDrawer(GEAControlrLevel& slider, Handler onTap) {
    // Just the call is taken from this handler, so its name stays empty; the shortcut keeps the
    // name of `onTap`.
    const auto close = handler("", slider, &GEAControlrLevel::hideAllGUI).call;
    return {onTap.name, [close, call = onTap.call] {
                close();
                call();
            }};
}

/// Shortcuts, in a column above the button that slides them in.
void addDrawer(Node& bar, const MapScene& map, const Handler& showStarPanel) {
    auto& slider = bar.add<GEAControlrLevel>();
    Node& drawer = kit::picture(bar, "PauseButtons", "ui/panel/slot", {-206, -262}, {64, 124}).node();
    slider.PauseButtons = drawer;
    slider.audioPlayer = map.audio;

    kit::pictureButton(drawer, "ui/icon/star", {0, 28}, Vec2{48}, closingDrawer(slider, showStarPanel));
    kit::iconButton(drawer, "info", kit::Glaze::Blue, {0, -24}, 48,
                    closingDrawer(slider, map.on("openPanelShow", &PanelManager::openPanelShow)));
    // This button stands on the bar and not in the drawer, so it stays in reach while the drawer
    // is away.
    kit::iconButton(bar, "up", kit::Glaze::Purple, {-206, -362}, 56,
                    handler("ToggleBottomLeft", slider, &GEAControlrLevel::ToggleBottomLeft));
}

// One shop serves the whole map: it is linked with the hub and the lives panel here, and the
// reward panels get it through RewardScene.
LevelScneShopManager& addMapShop(const MapScene& map) {
    LevelScneShopManager& shop = addShopPanel(map.ui, map.audio);
    shop.heartPanel = map.hub.heartPanel;
    map.hub.shopPanel = shop.node();
    map.hub.panel.emplace_back(shop.node());
    map.livesPanel->levelScneScript = shop;
    return shop;
}

}  // namespace

void addRewards(const MapScene& map) {
    // The guide starts first: it may make the spin free, which the bar's badge must know.
    addMapGuide(map);
    Node& bar = map.ui.addChild("bottomBar").ordered(kMapBarOrder);
    auto& badges = bar.add<DownPanelManager>();
    badges.ap = map.audio;
    kit::picture(bar, "cloth", "rewards/bar/cloth", {0, -366}).node().add<Collider>(Vec2{480, 68});

    const RewardScene scene{map, badges, addMapShop(map)};
    PanelSnow& starPanel = addStarPanel(map);
    const Handler showStarPanel = handler("snowPanelShow", starPanel, &PanelSnow::snowPanelShow);
    map.topBar.child("stars").add<Button>(Vec2{120, 48}, showStarPanel);

    // The arguments run first, so each popup is built before its plate, and the handler has a live
    // panel to call from the first tap.
    Node& spin = addPlate(bar, "wheel", "Spin", kSpinButtonPlace,
                          handler("luckyPanelShow", addLuckySpin(scene), &PanelLucky::luckyPanelShow));
    Node& stars = addPlate(bar, "trophy", "Stars", kMilestoneButtonPlace,
                           handler("SnowPanelShow", addMilestones(scene, starPanel), &PanelSnowMission::SnowPanelShow));
    Node& missions = addPlate(bar, "cookie", "Missions", kMissionButtonPlace,
                              handler("CookiePanelShow", addMissions(scene), &PanelCookie::CookiePanelShow));
    addPlate(bar, "shop", "Shop", kShopButtonPlace, handler("ShopShow", scene.shop, &LevelScneShopManager::ShopShow));
    // The badges come after the popups, which already hold this component as `scene.bar`; while
    // the popups are being built, these three fields are not yet set.
    badges.LuckySpinLbl = addWaitingBadge(spin, "LuckySpinLbl", "!");
    badges.SnowLbl = addWaitingBadge(stars, "SnowLbl", "0");
    badges.CookieLbl = addWaitingBadge(missions, "CookieLbl", "0");

    addDrawer(bar, map, showStarPanel);
    kit::iconButton(bar, "home", kit::Glaze::Blue, {206, -362}, 56,
                    handler("backLoadingScene", badges, &DownPanelManager::backLoadingScene));
}

}  // namespace crumb
