/*
 * Shows the player's lives and sells a full refill for coins. Opening the panel draws the current
 * count, and the frame update redraws it when the count changes. Buying closes the panel first,
 * then refills, or leads to the coin packs if the coins are too few.
 */
#include "map_scene/lives/heart_panel_manager.h"

#include "map_scene/shop/shop_manager.h"
#include "player_data/commondata.h"
#include "player_data/config_data.h"
#include "player_data/game_data.h"
#include "player_data/game_data_manager.h"
#include "services/notifications/notification_controller.h"

namespace crumb {

void HeartPanelManager::onEnable() {
    // A level button and the shop open this panel just by showing it.
    GameData::isPanelOpen = true;
    showLives();
}

void HeartPanelManager::onUpdate() {
    // The number on the label serves as the last count drawn, so a life that returns while the
    // panel is open appears at once.
    if (heart_num->number() != Commondata::HeartNumber) showLives();
}

void HeartPanelManager::showLives() {
    const int lives = Commondata::HeartNumber;
    heart_num->setNumber(lives);
    // With a maximum of 5 and 2 lives left this reads "+3", and the first two hearts are lit.
    addLives->text = "+" + std::to_string(ConfigData::maxLife - lives);
    for (int i = 0; i < std::ssize(hearts); ++i)
        hearts[i]->setSprite(i < lives ? "map/life/Life" : "map/life/GreyLife");
}

void HeartPanelManager::BuyButtonCallBack() {
    CloseMyself();
    // The last life may have come back by itself while the panel was open.
    if (Commondata::HeartNumber >= ConfigData::maxLife) return;
    if (Commondata::coin_count >= ConfigData::buyHeartCoin) {
        refill();
    } else {
        sendToShop();
    }
}

// The price is the same however many lives are missing. The zero time ends the running period, and
// the pending life notification is cancelled with it.
void HeartPanelManager::refill() {
    playerData().setHeartNum(ConfigData::maxLife);
    topHeartLbl->setNumber(ConfigData::maxLife);
    playerData().setHeartTime("0");
    playerData().addConin_Count(-ConfigData::buyHeartCoin);
    notifications().CanelHeart();
}

void HeartPanelManager::sendToShop() {
    Commondata::isGotoBuyCoin = true;
    // CloseMyself() has just cleared this flag, so it is set again to keep the map still behind
    // the shop.
    GameData::isPanelOpen = true;
    levelScneScript->showCoinPacks();
}

void HeartPanelManager::CloseMyself() {
    heartPanel->setActive(false);
    GameData::isPanelOpen = false;
}

}  // namespace crumb
