// The shop's overlay: five coin packs that are only for show, and the ways in which coins are really had.

#include "level_screen/effects/when_shown.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/shop_panel.h"
#include "services/stubs/purchases.h"

namespace crumb {
namespace {

struct CoinHint {
    const char* sprite;
    const char* words;
};

// The order gives the packs their numbers: the first picture becomes Button_Coins_1.
constexpr std::array kCoinPackSprites{"shop/goods/handful", "shop/goods/cup", "shop/goods/pouch", "shop/goods/jar",
                                      "shop/goods/pot"};
constexpr std::array<CoinHint, 5> kCoinHints{{
    {"board/treats/blue", "Win levels"},
    {"ui/icon/gift", "Claim the daily reward"},
    {"rewards/icon/wheel", "Take your free spin"},
    {"rewards/icon/cookie", "Finish cookie missions"},
    {"rewards/icon/trophy", "Reach star milestones"},
}};

constexpr int kBulbs = 8;

/// A string of bulbs over the shelf, lit one after another whenever the page opens.
void addChaseLight(Node& dialog) {
    Node& lights = dialog.addChild("lights").at(0, 210);
    auto& chase = lights.add<PurchasesShowControl>();
    for (int i = 0; i < kBulbs; ++i) {
        // Centres the row for eight bulbs, from -154 to 154. The 154 is 22 times one less than the
        // count, so it has to change along with kBulbs.
        chase.image_list.emplace_back(kit::picture(lights, "bulb", "shop/bulb", {44.F * i - 154, 0}, {22, 29}));
    }
    // The chase is started from here at each showing, through a Ref to the control and not a plain
    // reference.
    lights.add<WhenShown>([chase = Ref{chase}] { chase->BanAnimation(); });
}

/// What a store would show while it answers. Nothing here asks one, so it stays hidden.
void addLoadingNote(Node& dialog, PurchasesManager& purchases) {
    // Lies at the shelf's own height and is ordered above it, so it would cover the packs if it
    // were shown.
    Node& note = dialog.addChild("panel_loading").at(0, 146).hidden().ordered(2);
    kit::picture(note, "bubble", "ui/panel/bubble", {0, 0}, {300, 80});
    kit::label(note, "words", "One moment...", {0, 2}, kit::plum(24));
    purchases.panel_loading = note;
}

}  // namespace

Node& addCoinPacks(LevelScneShopManager& shop) {
    const auto popup = kit::popup(shop.node(), "panel_coins1", "More coins", {420, 560}, 1);
    Node& dialog = popup.dialog;
    auto& purchases = popup.root.add<PurchasesManager>();
    popup.root.add<kit::Covers>(shop.node());

    kit::picture(dialog, "shelf", "ui/panel/inset", {0, 146}, {368, 96});
    addChaseLight(dialog);
    for (int i = 0; i < std::ssize(kCoinPackSprites); ++i) {
        // The index is captured by value, because the handler runs long after the loop has ended.
        // Numbers count from 1: the third pack has i = 2, is named Button_Coins_3 and passes 3 to
        // BuyDemonds. The shop hears of the touch before the purchases do.
        const Handler touch{"Button_Coins_" + std::to_string(i + 1), [shop = Ref{shop}, purchases = Ref{purchases}, i] {
                                shop->touchCoinPack();
                                purchases->BuyDemonds(i + 1);
                            }};
        // The buttons are 70 wide and 70 apart, so they stand edge to edge, from x = -142 to 138.
        kit::pictureButton(dialog, kCoinPackSprites[i], {70 * i - 142, 146}, Vec2{70}, touch);
    }
    addLoadingNote(dialog, purchases);
    kit::label(dialog, "note", "Coins are not for sale.\nHere is how to earn them:", {0, 62}, kit::plum(21, {340, 56}));

    // Five hints, 53 apart, run from 2 down to -210. The dialog's lower edge is at -280, so one
    // more at -263 would have its icon hanging over it.
    float y = 2;
    for (const CoinHint& hint : kCoinHints) {
        kit::icon(dialog, "icon", hint.sprite, {-126, y}, 48);
        kit::label(dialog, "hint", hint.words, {-90, y}, kit::aligned(Align::Left, kit::plum(21)));
        y -= 53;
    }
    popup.closeButton(handler("closeMoCoinsPanel", shop, &LevelScneShopManager::closeMoCoinsPanel));
    // The root is returned, and not the dialog, so that the caller can show or hide the whole
    // window.
    return popup.root;
}

}  // namespace crumb
