/*
 * Runs the shop's two tabs, the overlay of coin packs above them, and the purchases. `onEnable`
 * resets the shop to its packages with the overlay closed, so the openers show the node first and
 * choose the page afterwards. Page changes end in `selectTab`, which swaps the panels and slides
 * the arrow. A purchase that the balance cannot cover becomes a visit to the coin packs, and
 * `boostersUnderCoins_` remembers which tab to give back.
 */
#include "map_scene/shop/shop_manager.h"

#include <utility>

#include "level_screen/effects/lifetimes.h"
#include "map_scene/shop/offers.h"
#include "platform/draw/particles.h"
#include "platform/motion/tween.h"

namespace crumb {
namespace {

void dressTab(Image& button, Node& content, bool selected) {
    content.setActive(selected);
    button.setSprite(selected ? LevelScneShopManager::selectBtnName : LevelScneShopManager::normalBtnName);
    button.node().localScale = selected ? Vec3{1, 1.2F, 1.2F} : Vec3{1};
}

}  // namespace

void LevelScneShopManager::onEnable() {
    // The coin counter and the missions open the shop just by showing it.
    showCoins();
    // Cleared first, so that an overlay left open by the last visit closes without turning the
    // shop to the boosters.
    boostersUnderCoins_ = false;
    closeMoCoinsPanel();
    selectTab(false);
    start(CheckForDeletedParticles());
}

void LevelScneShopManager::onStart() {
    playerData().addConin_Count(0);
    showCoins();
}

void LevelScneShopManager::onDisable() {
    // After the back key, a later visit must not lead back to where this one came from.
    Commondata::isGotoBuyCoin = false;
    onReturn_ = {};
}

void LevelScneShopManager::ShopShow() {
    GameData::isPanelOpen = true;
    node().setActive(true);
    ChangePanelAndButton(tag_package);
}

void LevelScneShopManager::showCoinPacks(std::function<void()> onReturn) {
    node().setActive(true);
    onReturn_ = std::move(onReturn);
    ChangePanelAndButton(tag_coins);
}

void LevelScneShopManager::ShopHide() {
    // Both ways back are read before the node is hidden, because `onDisable` clears
    // `isGotoBuyCoin` and empties `onReturn_`.
    const bool backToLives = Commondata::isGotoBuyCoin && heartPanel;
    const auto onReturn = onReturn_;
    GameData::isPanelOpen = false;
    node().setActive(false);
    audioPlayer->button_click.play();
    if (backToLives) heartPanel->setActive(true);
    if (onReturn) onReturn();
}

void LevelScneShopManager::closeMoCoinsPanel() {
    if (!panel_coins1->activeSelf()) return;
    panel_coins1->setActive(false);
    if (!std::exchange(boostersUnderCoins_, false)) return;
    // Back where the player was, as if the packs had never been opened.
    selectTab(true);
    // `selectTab` has just stored the boosters' place in `past_btn_position`, so this drops the
    // slide and puts the arrow there at once.
    jian_tou->cancelTweens();
    jian_tou->localPosition = past_btn_position;
}

void LevelScneShopManager::ChangePanelAndButton(int tag) {
    if (tag == tag_coins && !panel_coins1->activeSelf()) {
        // Noted only as the overlay opens. A second request for the coin packs must not overwrite
        // it, since `selectTab(false)` below has hidden the boosters by then.
        boostersUnderCoins_ = node().active() && panel_booster->activeSelf();
        panel_coins1->setActive(true);
    }
    audioPlayer->button_click.play();
    const bool boosters = tag == tag_booster;
    selectTab(boosters);
    createEffect((boosters ? button_booster : button_package)->node().position());
}

void LevelScneShopManager::selectTab(bool boosters) {
    dressTab(*button_package, *panel_package, !boosters);
    dressTab(*button_booster, *panel_booster, boosters);
    // A tap in mid-slide first snaps the arrow to its last target, so a slide starts from a tab's
    // place: from the packages to the boosters, x goes from -75 to 68.
    jian_tou->cancelTweens();
    jian_tou->localPosition = past_btn_position;
    past_btn_position = Vec3{boosters ? kUnderBoosters : kUnderPackages, 0};
    moveLocalTo(*jian_tou, past_btn_position, 0.2F);
}

void LevelScneShopManager::buy(const Offer& offer) {
    audioPlayer->button_click.play();
    // A balance equal to the price is enough. With 1799 coins, a pack for 1800 opens the coin
    // packs and takes nothing.
    if (Commondata::coin_count < offer.price) {
        ChangePanelAndButton(tag_coins);
        return;
    }
    playerData().addConin_Count(-offer.price);
    showCoins();
    offer.goods.pay();
}

void LevelScneShopManager::showCoins() {
    coinNum->text = "x" + std::to_string(Commondata::coin_count);
}

void LevelScneShopManager::createEffect(Vec3 position) {
    Node& effect = effect_button.instantiate(*jian_tou->parent(), position);
    // A burst ends itself; a looping effect would go on for ever.
    const ParticleSystem* particles = effect.get<ParticleSystem>();
    if (particles && particles->emitter.loop) effect.add<Lifespan>();
    onScreenParticles.emplace_back(effect);
}

Routine LevelScneShopManager::CheckForDeletedParticles() {
    for (;;) {
        // Drops the references whose effect has gone, or the list would grow with each tap on a
        // tab.
        std::erase_if(onScreenParticles, [](const Ref<Node>& effect) { return !effect; });
        co_await seconds(5);
    }
}

}  // namespace crumb
