// The shop's overlay: five coin packs that are only for show, and the ways in which coins are really had.

#include "scenes/kit/kit.h"
#include "scenes/shop/shop_panel.h"

namespace crumb {
namespace {

struct CoinHint {
    const char* sprite;
    const char* words;
};

constexpr std::array kCoinPackSprites{"shop/goods/handful", "shop/goods/cup", "shop/goods/pouch", "shop/goods/jar",
                                      "shop/goods/pot"};
constexpr std::array<CoinHint, 5> kCoinHints{{
    {"board/treats/blue", "Win levels"},
    {"ui/icon/gift", "Claim the daily reward"},
    {"rewards/icon/wheel", "Take your free spin"},
    {"rewards/icon/cookie", "Finish cookie missions"},
    {"rewards/icon/trophy", "Reach star milestones"},
}};

}  // namespace

Node& addCoinPacks(LevelScneShopManager& shop) {
    const auto popup = kit::popup(shop.node(), "panel_coins1", "More coins", {420, 560}, 1);
    Node& dialog = popup.dialog;

    kit::picture(dialog, "shelf", "ui/panel/inset", {0, 146}, {368, 96});
    for (int i = 0; i < std::ssize(kCoinPackSprites); ++i) {
        const std::string name = "Button_Coins_" + std::to_string(i + 1);
        kit::pictureButton(dialog, kCoinPackSprites[i], {70 * i - 142, 146}, Vec2{70},
                           handler(name, shop, &LevelScneShopManager::touchCoinPack));
    }
    kit::label(dialog, "note", "Coins are not for sale.\nHere is how to earn them:", {0, 62}, kit::plum(21, {340, 56}));

    float y = 2;
    for (const CoinHint& hint : kCoinHints) {
        kit::icon(dialog, "icon", hint.sprite, {-126, y}, 48);
        kit::label(dialog, "hint", hint.words, {-90, y}, kit::aligned(Align::Left, kit::plum(21)));
        y -= 53;
    }
    popup.closeButton(handler("closeMoCoinsPanel", shop, &LevelScneShopManager::closeMoCoinsPanel));
    return popup.root;
}

}  // namespace crumb
