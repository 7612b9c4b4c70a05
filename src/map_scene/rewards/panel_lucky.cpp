/*
 * Opens the lucky spin's popup with its own tune, and plays out a spin of the shared wheel.
 * `LuckySpinBtn` starts the spin, and `LuckySpin::onUpdate` advances it until it yields a prize
 * number, whose picture then shows behind a shield for three seconds. While the wheel turns, a
 * further spin and the close button are refused.
 */
#include "map_scene/rewards/panel_lucky.h"

#include "map_scene/rewards/lucky_wheel.h"
#include "map_scene/rewards/map_guide.h"
#include "platform/motion/tween.h"
#include "player_data/coin_text.h"

namespace crumb {
namespace {

constexpr float kPrizeSeconds = 3;

}  // namespace

void PanelLucky::luckyPanelShow() {
    changeMusic(BgMusics[1]);
    ap->bgmPlayer->setVolume(0.5F);
    openRewardPanel(node(), *ap);
    setCoinLabel();
}

void PanelLucky::CLoseLayer() {
    ap->bgmPlayer->setVolume(1);
    if (luckyWheel().isRotation()) return;
    GameData::isPanelOpen = false;
    node().setActive(false);
    ap->button_click.play();
    downManage->setLuckySpinLblText();
}

void PanelLucky::onDisable() {
    // `front()` may not be called on an empty list, so that is tested first. With another tune in
    // place there is nothing to put back.
    if (!ap || ap->bgm.empty() || ap->bgm.front() != BgMusics[1]) return;
    if (ap->bgmPlayer) ap->bgmPlayer->setVolume(1);
    changeMusic(BgMusics[0]);
}

void PanelLucky::changeMusic(const char* tune) {
    // The player finds its music stopped, and starts the new tune.
    ap->bgm.front() = tune;
    if (ap->bgmPlayer) ap->bgmPlayer->pause();
}

void PanelLucky::LuckySpinBtn() {
    ap->button_click.play();
    if (luckyWheel().isRotation()) return;
    // Too few coins lead to the shop instead of a spin. The callback handed to it marks a panel as
    // open again and refreshes the coin label.
    if (Commondata::coin_count < LuckyWheel::price()) {
        PanelShop->showCoinPacks([this] {
            GameData::isPanelOpen = true;
            setCoinLabel();
        });
        return;
    }
    luckyWheel().spin();
    setCoinLabel();
}

void PanelLucky::GiftCard() {
    if (!luckyWheel().isRotation()) ap->button_click.play();
}

void PanelLucky::setCoinLabel() {
    coinLbl->text = setCoinNumberFont(shownCoins());
}

void LuckySpin::onStart() {
    luckyWheel().checkDay();
    showPrice();
}

void LuckySpin::showPrice() {
    const int price = LuckyWheel::price();
    spinLabel->setActive(price == 0);
    spinCoin->setActive(price != 0);
    spinCoin->child("num").get<Label>()->text = "x" + std::to_string(price);
}

void LuckySpin::onUpdate() {
    LuckyWheel& wheel = luckyWheel();
    if (!wheel.isRotation()) return;
    const std::optional<int> num = wheel.advance();
    // The arrow is turned before the result is looked at, so it already stands at its last angle
    // when the prize appears.
    ArrowIcon->angle = wheel.arrowAngle();
    if (num) ResultLastTurtable(*num);
}

// `num` counts from 1 and the tables from 0, so prize 3 is entry 2 of both `kLuckyPrizes` and
// `Lucky`.
void LuckySpin::ResultLastTurtable(int num) {
    int coins = 0;
    for (const Prize& prize : kLuckyPrizes.at(num - 1)) {
        // Coins are told from boosters by the counter they add to. A bundle of 500 coins and a
        // booster reports 500, and one of boosters alone reports nothing.
        if (prize.add == &GameDataManager::addConin_Count) coins += prize.amount;
    }
    if (coins > 0 && coinsWon) coinsWon(coins);
    panelLucky->setCoinLabel();
    ap->Lucky_get.play();
    LuckySprite->child("Sprite").get<Image>()->setSprite(Lucky.at(num - 1));
    LuckySprite->child("Label").get<Label>()->text = kLuckyPrizes.at(num - 1).front().count();
    // A tween left from the last prize would go on writing the scale that is set next.
    LuckySprite->cancelTweens();
    LuckySprite->localScale = Vec3{0.2F};
    scaleTo(*LuckySprite, 1, kPrizeSeconds).ease(Ease::OutElastic);
    showPrize(true);
    showPrice();
    start(HidePanel());
}

void LuckySpin::showPrize(bool shown) {
    // Also runs from `onDisable`, so a part that is not there is passed over.
    for (const Ref<Node>& part : {shieldLayer, LuckySprite, particleLucky}) {
        if (part) part->setActive(shown);
    }
}

Routine LuckySpin::HidePanel() {
    co_await seconds(kPrizeSeconds);
    showPrize(false);
}

}  // namespace crumb
