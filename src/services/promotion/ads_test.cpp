#include "services/promotion/ads_test.h"

#include "player_data/game_data_manager.h"
#include "services/promotion/cross_promo_controller.h"

namespace crumb {

void AdsTest::TestScene() {
    world().loadScene(1);
}

void AdsTest::AdsScene() {
    world().loadScene(2);
}

void AdsTest::Back() {
    world().loadScene(0);
}

void AdsTest::Clear() {
    // Not the preferences alone: the progress in memory would then save itself back piecemeal.
    playerData().cleanAllData();
}

void AdsTest::ShowPromoWindow(int hour) {
    CrossPromoController::Instance->ShowPromoWindow(hour);
}

Routine AdsTest::revealButton() {
    while (crossBtn && !crossBtn->activeSelf()) {
        crossBtn->setActive(CrossPromoController::AdLoaded);
        co_await seconds(1);
    }
}

}  // namespace crumb
