/*
 * Builds the lives popup: a tray of hearts with the count, and a button to refill them for coins.
 * HeartPanelManager gets the labels and hearts and handles the buttons. The panel is also stored
 * on the map and the hub, which is why the map is not const here.
 */
#include "map_scene/lives/heart_ui_manager.h"
#include "player_data/coin_text.h"
#include "player_data/config_data.h"
#include "scenes/map/map_scene.h"

namespace crumb {

void addLivesPanel(MapScene& map) {
    const auto popup = map.popup("PanelHeart", "Lives", {410, 450}, kit::kPopupOrder + 20);
    Node& dialog = popup.dialog;
    auto& lives = popup.root.add<HeartPanelManager>();
    lives.heartPanel = popup.root;
    // The top bar must be built first, with its HeartUIManager, because its label is taken from
    // there.
    lives.topHeartLbl = map.topBar.getInChildren<HeartUIManager>()->heart_num;
    map.livesPanel = lives;
    map.hub.heartPanel = popup.root;

    Node& tray = kit::picture(dialog, "tray", "ui/panel/inset", {0, 80}, {344, 128}).node();
    for (int i = 0; i < ConfigData::maxLife; ++i) {
        // Five hearts run from -128 to 128 in a tray 344 wide. A change of maxLife also needs a
        // new step here and new words in "of 5 left" below.
        lives.hearts.emplace_back(kit::icon(tray, "life", "map/life/Life", {-128 + 64 * i, 18}, 62));
    }
    lives.heart_num = kit::label(tray, "heart_num", "", {-52, -36}, kit::plum(22));
    kit::label(tray, "of", "of 5 left", {-40, -36}, kit::aligned(Align::Left, kit::plum(22)));

    kit::label(dialog, "hint", "A life comes back every 10 minutes.", {0, -8}, kit::plum(18, {340, 30}));
    kit::label(dialog, "offer", "Refill now", {-40, -68}, kit::plum(26));
    kit::icon(dialog, "heart", "ui/icon/heart", {72, -68}, 72);
    lives.addLives = kit::label(dialog, "addLives", "", {72, -65}, kit::white(26));
    kit::iconTextButton(dialog, "ui/icon/coin", setCoinNumberFont(ConfigData::buyHeartCoin), kit::Glaze::Gold,
                        {0, -148}, {220, 68},
                        handler("BuyButtonCallBack", lives, &HeartPanelManager::BuyButtonCallBack));
    popup.closeButton(handler("CloseMyself", lives, &HeartPanelManager::CloseMyself));
}

}  // namespace crumb
