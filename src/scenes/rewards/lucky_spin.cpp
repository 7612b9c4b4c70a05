// The lucky spin's popup: a pie of eight slices, with an arrow that turns on it.

#include "map_scene/rewards/lucky_wheel.h"
#include "scenes/kit/coin_flight.h"
#include "scenes/rewards/rewards.h"

namespace crumb {
namespace {

constexpr Vec2 kWheelCentre{0, 14};
constexpr int kWheelBulbs = 16;

// A bundle of several prizes gets one shared picture. The bundle must not be empty, as front() has
// nothing to give then.
std::string_view pictureOfPrize(const Bundle& prize) {
    return prize.size() > 1 ? "ui/booster/trio" : prize.front().sprite;
}

/// Each prize stands in the middle of the slice in which the arrow pays it.
void addSlices(Node& wheel, PanelLucky& panel) {
    // Slices are 45 degrees wide, so their middles run 22.5, 67.5 and on to 337.5: eight in all,
    // as 382.5 ends the loop.
    for (float middle = 22.5F; middle < 360; middle += 45) {
        // Prizes are numbered from 1 and the table from 0, hence the -1. Asking by angle means
        // that the table's order need not be the order round the pie.
        const Bundle& prize = kLuckyPrizes.at(GetRandomArenge(middle) - 1);
        // The place is turned about the wheel but the picture is not, so the lift of 7 is the same
        // for every slice and leaves room for the count beneath.
        Node& slice =
            kit::pictureButton(wheel, pictureOfPrize(prize), rotated({0, 114}, middle) + Vec2{0, 7},
                               Vec2{prize.size() > 1 ? 62.F : 54.F}, handler("GiftCard", panel, &PanelLucky::GiftCard));
        kit::label(slice, "count", prize.front().count(), {0, -29}, kit::white(17));
    }
}

/// Two rings of lamps on the crust, which light up in turn.
void addBulbs(Node& wheel) {
    const std::array rings{&wheel.addChild("even"), &wheel.addChild("odd")};
    for (int i = 0; i < kWheelBulbs; ++i) {
        // Sixteen lamps stand 22.5 degrees apart and take turns between the rings: lamp 3 is at
        // 67.5, in "odd". With an odd number of lamps, the last and the first would be neighbours
        // in the same ring.
        const Vec2 at = rotated({0, 167}, 360.F * static_cast<float>(i) / kWheelBulbs);
        kit::picture(*rings[i % 2], "bulb", "rewards/wheel/bulb", at);
    }
    wheel.add<Animator>()
        .add(Clip{"chase", 1}
                 .looped()
                 .alpha("even", {{0, 1}, {0.4F, 1}, {0.5F, 0}, {0.9F, 0}, {1, 1}})
                 .alpha("odd", {{0, 0}, {0.4F, 0}, {0.5F, 1}, {0.9F, 1}, {1, 0}}))
        .play("chase");
}

void addSpinButton(Node& dialog, PanelLucky& panel, LuckySpin& spin) {
    Node& button = kit::textButton(dialog, "Spin", kit::Glaze::Green, {0, -246}, {270, 72},
                                   handler("LuckySpinBtn", panel, &PanelLucky::LuckySpinBtn));
    button.child("Label").at(-70, 4);
    // The free label and the price pill take the same part of the button, so the price starts
    // hidden.
    spin.spinLabel = kit::label(button, "spinLabel", "for free!", {38, 4}, kit::gold(30)).node();
    Label& price = kit::counterPill(button, "spinCoin", "ui/icon/coin", {52, 3}, 124);
    price.node().name = "num";
    spin.spinCoin = price.node().parent()->hidden();
}

void addPrizeCard(Node& root, LuckySpin& spin) {
    spin.shieldLayer = kit::shield(root, "shieldLayer").hidden();
    Node& card = root.addChild("LuckySprite").at(kWheelCentre).hidden();
    kit::shine(card, {0, 0}, 380);
    kit::picture(card, "plate", "rewards/bar/plate", {0, 0}, Vec2{220});
    kit::icon(card, "Sprite", "ui/icon/coin", {0, 20}, 124);
    kit::label(card, "Label", "", {0, -56}, kit::gold(40));
    kit::ribbon(card, "cheer", "You win!", {0, 146}, 280);
    spin.LuckySprite = card;
    spin.particleLucky = addCelebration(root, "particleLucky", kWheelCentre);
}

}  // namespace

PanelLucky& addLuckySpin(const RewardScene& scene) {
    const auto popup = scene.map.popup("PanelLucky", "Lucky spin", {440, 640});
    Node& dialog = popup.dialog;
    auto& panel = popup.root.add<PanelLucky>();
    auto& spin = popup.root.add<LuckySpin>();
    panel.PanelShop = scene.shop;
    panel.downManage = scene.bar;
    panel.ap = spin.ap = scene.map.audio;
    spin.panelLucky = panel;
    // Same order as kLuckyPrizes, so a prize's index finds its picture in this list too.
    for (const Bundle& prize : kLuckyPrizes) spin.Lucky.push_back(pictureOfPrize(prize));

    panel.coinLbl = kit::counterPill(dialog, "coinLbl", "ui/icon/coin", {0, 228}, 170);
    kit::picture(dialog, "stand", "rewards/wheel/stand", {0, -172});
    Node& wheel = kit::picture(dialog, "wheel", "rewards/wheel/pie", kWheelCentre).node();
    addBulbs(wheel);
    addSlices(wheel, panel);
    Image& arrow = kit::picture(wheel, "ArrowIcon", "rewards/wheel/arrow");
    // The picture is shifted and not the node, so turning the node swings the arrow round the
    // wheel's middle.
    arrow.offset = {0, 40};
    spin.ArrowIcon = arrow.node();
    kit::picture(wheel, "hub", "rewards/wheel/hub");

    addSpinButton(dialog, panel, spin);
    popup.closeButton(handler("CLoseLayer", panel, &PanelLucky::CLoseLayer));
    addPrizeCard(popup.root, spin);
    // A paid spin short of coins opens the shop's coin packs over the wheel.
    scene.shop.node().add<kit::Covers>(popup.root);
    // This runs after the building is done, so it holds the map's node, the spin and the panel
    // themselves; `scene` and `popup` may be gone by then.
    spin.coinsWon = [&ui = scene.map.ui, &spin, &panel](int coins) {
        // Once the card has sprung up, not from under it.
        constexpr float kCardSeconds = 0.5F;
        kit::flyCoins(ui, spin.LuckySprite->position(), *panel.coinLbl, coins, kCardSeconds);
    };
    return panel;
}

}  // namespace crumb
