/*
 * Assembles the shop: a coin counter, two shelves of offers that share one tray, the tabs that
 * choose between them, and the coin window on top. The shop component is made first, since the
 * price buttons, tabs and other controls are bound to it. The cards are generated from the offer
 * tables, while their names are kept here in arrays that must follow the same order.
 */
#include "scenes/shop/shop_panel.h"

#include "map_scene/display/small_displays.h"
#include "map_scene/shop/offers.h"
#include "platform/draw/particles.h"
#include "player_data/coin_text.h"
#include "scenes/kit/kit.h"

namespace crumb {
namespace {

using Shop = LevelScneShopManager;

constexpr Vec2 kTabSize{138, 44};

// The offer gives the button its price, its handler's name and the argument for buy, so what is
// shown and what is bought come from one record.
Node& addPrice(Node& card, Shop& shop, const Offer& offer, Vec2 at, Vec2 size) {
    return kit::iconTextButton(card, "ui/icon/coin", setCoinNumberFont(offer.price), kit::Glaze::Gold, at, size,
                               handler(offer.handlerName, shop, &Shop::buy, offer));
}

void addPackages(Node& page, Shop& shop) {
    static constexpr std::array kNames{"Picnic basket", "Baker's crate", "Royal chest"};
    static constexpr std::array kPictures{"shop/goods/basket", "shop/goods/crate", "shop/goods/chest"};
    // The loop follows the offers, and names and pictures are looked up by the same index. A new
    // package therefore needs an entry in both arrays above.
    for (int i = 0; i < std::ssize(kPackageOffers); ++i) {
        // The cards are 156 high and 157 apart, at 156, -1 and -158. Three of them take 470 of the
        // tray's 492 points, so a fourth would not fit.
        Node& card = kit::picture(page, "package", "ui/panel/card", {0, 156 - 157 * i}, {366, 156}).node();
        kit::icon(card, "glow", "ui/light/glow", {-116, 22}, 124);
        kit::icon(card, "picture", kPictures[i], {-116, 22}, 104);
        kit::label(card, "name", kNames[i], {-104, -46}, kit::plum(20, {140, 28}));
        // Prizes go from left to right in steps of 56. The fourth is at 142 and its icon ends at
        // 167, inside the card's edge at 183; a fifth at 198 would lie outside.
        float x = -26;
        for (const Prize& prize : kPackageOffers[i].goods) {
            kit::icon(card, "booster", prize.sprite, {x, 42}, 50);
            kit::label(card, "count", prize.count(), {x, 6}, kit::plum(19));
            x += 56;
        }
        addPrice(card, shop, kPackageOffers[i], {74, -41}, {186, 54});
    }
}

void addBoosterPacks(Node& page, Shop& shop) {
    static constexpr std::array kNames{"One cell", "3x3 area", "Row", "Column", "Shuffle"};
    for (int row = 0; row < std::ssize(kNames); ++row) {
        // Five cards of 94 touch one another and fill 470 points, from 234 down to -236.
        Node& card = kit::picture(page, "booster", "ui/panel/card", {0, 187 - 94 * row}, {366, 94}).node();
        // The offers lie in pairs, two for each row, and the picture is taken from the first of
        // the pair. Row 3, Column, uses offers 6 and 7. Both of a pair must hold the same booster,
        // and each needs at least one item in its goods.
        kit::icon(card, "picture", kBoosterOffers[2 * row].goods.front().sprite, {-136, 13}, 56);
        kit::label(card, "name", kNames[row], {-136, -26}, kit::plum(16));
        for (int size = 0; size < 2; ++size) {
            const Offer& offer = kBoosterOffers[2 * row + size];
            // Gives -27 and 107. The buttons are 130 wide, which leaves 4 points between them.
            const int x = -27 + 134 * size;
            kit::label(card, "count", offer.goods.front().count(), {x, 27}, kit::plum(22));
            addPrice(card, shop, offer, {x, -13}, {130, 48});
        }
    }
}

// Returns the image of the tab's face and not the tab's node, so the shop holds the picture
// itself. It relies on pictureButton naming that child "face".
Image& addTab(Node& tabs, std::string text, float x, Handler onTap) {
    Node& tab = kit::pictureButton(tabs, Shop::normalBtnName, {x, 234}, kTabSize, std::move(onTap));
    kit::label(tab, "Label", std::move(text), {0, 2}, kit::white(22));
    return *tab.child("face").get<Image>();
}

void buildTabSparkles(Node& node) {
    node.add<ParticleSystem>(Emitter{.sprites = {"ui/light/sparkle"},
                                     .colors = {},
                                     .count = 12,
                                     .lifetime = {0.4F, 0.7F},
                                     .area = kTabSize,
                                     .speed = {20, 70},
                                     .size = {14, 28},
                                     .endScale = 0.3F});
    node.add<EffectManager>();
}

void addTabs(Node& dialog, Shop& shop) {
    Node& tabs = dialog.addChild("tabs").at(3.5F, -28);
    // The arrow starts under Packages, which must agree with the shelf that is visible at first.
    // The tabs take their x from the same two constants, so arrow and tab stay in line.
    shop.jian_tou = kit::picture(tabs, "jian_tou", "shop/tab/arrow", Shop::kUnderPackages).node();
    shop.button_package =
        addTab(tabs, "Packages", Shop::kUnderPackages.x, handler("ButtonPackge", shop, &Shop::ButtonPackge));
    shop.button_booster =
        addTab(tabs, "Boosters", Shop::kUnderBoosters.x, handler("ButtonBooster", shop, &Shop::ButtonBooster));
    shop.effect_button = Template{"effect_button", buildTabSparkles};
}

}  // namespace

LevelScneShopManager& addShopPanel(Node& ui, AudioPlayer& audio) {
    const auto popup = kit::popup(ui, "PanelShop", "Shop", {440, 716}, kit::kPopupOrder + 40);
    Node& dialog = popup.dialog;
    auto& shop = popup.root.add<Shop>();
    shop.audioPlayer = audio;

    shop.coinNum = kit::counterPill(dialog, "coinNum", "ui/icon/coin", {-16, 266}, 170);
    shop.coinNum->node().add<LevelScneShopBootmCoinNUm>();
    kit::iconButton(dialog, "plus", kit::Glaze::Green, {94, 265}, 44, handler("ButtonCoins", shop, &Shop::ButtonCoins));

    Node& shelves = kit::picture(dialog, "shelves", "ui/panel/inset", {0, -75}, {384, 492}).node();
    shop.panel_package = shelves.addChild("panel_package");
    // Both shelves fill the same tray, so one of them has to start hidden.
    shop.panel_booster = shelves.addChild("panel_booster").hidden();
    addPackages(*shop.panel_package, shop);
    addBoosterPacks(*shop.panel_booster, shop);
    addTabs(dialog, shop);
    popup.closeButton(handler("ShopHide", shop, &Shop::ShopHide));

    // Hung on the shop's own node, so the coin window closes along with the shop.
    shop.panel_coins1 = addCoinPacks(shop);
    return shop;
}

}  // namespace crumb
