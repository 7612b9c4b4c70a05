/*
 * Builds the gift popup: one hidden root with a shield, and under it an offer for each hamper, all
 * handled by a single PanelGift. The root is listed with the hub's panels, and a side button opens
 * it through the same component.
 */
#include "map_scene/panels/panel_gift.h"
#include "scenes/map/map_scene.h"

namespace crumb {
namespace {

struct Hamper {
    const char* title;
    std::array<const char*, 3> contents;
};

constexpr std::array<Hamper, 3> kHampers{{
    {"Picnic hamper", {"ui/booster/one", "ui/icon/coin", "ui/booster/ref"}},
    {"Baker's hamper", {"ui/booster/h", "ui/booster/nine", "ui/booster/v"}},
    {"Royal hamper", {"ui/icon/heart", "ui/icon/coins", "ui/booster/nine"}},
}};

Node& addOffer(PanelGift& gift, const Hamper& hamper) {
    // The offer hangs below the gift's own node, so PanelGift must be on the root before the
    // offers are made.
    const auto offer = kit::popup(gift.node(), "offer", hamper.title, {400, 470}, 0);
    // The three offers slide in over one shield.
    offer.root.child("shield").destroy();
    kit::shine(offer.dialog, {0, 84}, 200);
    kit::icon(offer.dialog, "box", "ui/icon/gift", {0, 84}, 124);
    // Three slots of 90 points stand at -100, 0 and 100, which leaves 10 between them.
    float x = -100;
    for (const char* sprite : hamper.contents) {
        kit::picture(offer.dialog, "slot", "ui/panel/slot", {x, -54}, Vec2{90});
        kit::icon(offer.dialog, "treat", sprite, {x, -52}, 60);
        x += 100;
    }
    kit::textButton(offer.dialog, "Not for sale", kit::Glaze::Grey, {0, -154}, {230, 62},
                    handler("buyBtn", gift, &PanelGift::buyBtn));
    offer.closeButton(handler("CLoseLayer", gift, &PanelGift::CLoseLayer));
    return offer.root;
}

}  // namespace

void addGiftPopup(const MapScene& map) {
    Node& root = map.ui.addChild("PanelGift").hidden().ordered(kit::kPopupOrder);
    map.hub.panel.emplace_back(root);
    kit::shield(root);
    auto& gift = root.add<PanelGift>();
    // giftPanels takes the order of kHampers, so moving a hamper in the table moves its place in
    // the list.
    for (const Hamper& hamper : kHampers) gift.giftPanels.emplace_back(addOffer(gift, hamper));
    map.sideButton("ui/icon/gift", handler("GiftPanelShow", gift, &PanelGift::GiftPanelShow));
}

}  // namespace crumb
