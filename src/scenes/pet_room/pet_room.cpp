/*
 * Builds the pet room in the order its parts need each other: the advert and the shop, the card on
 * the play page, the pet page that takes the card, and the egg page that takes the pet page's
 * manager. The remaining functions make the small pieces that the room's pages are furnished with.
 */
#include "scenes/pet_room/pet_room.h"

#include "scenes/kit/kit.h"
#include "scenes/shop/shop_panel.h"

namespace crumb {

void addPetRoom(const MenuScene& menu) {
    const PetRoom room{menu, addPetAdvert(menu), addShopPanel(menu.ui, menu.audio)};
    addEggPage(room, addPetPage(room, addPetCard(room)));
}

void furnishPetPage(Node& page, std::string_view backdrop, Handler onBack) {
    kit::picture(page, "backdrop", backdrop);
    kit::iconButton(page, "left", kit::Glaze::Blue, {-202, 364}, 56, std::move(onBack));
    kit::counterPill(page, "coins", "ui/icon/coin", {160, 370}, 136).node().add<PetPanelCoinNum>();
}

Label& addGradeMedal(Node& parent, std::string grade, Vec2 at, float side) {
    Node& medal = kit::icon(parent, "medal", "pets/egg/medal", at, side).node();
    return kit::label(medal, "Label", std::move(grade), {0, 0}, kit::plum(side * 0.46F));
}

Change addChange(Node& parent, Vec2 at, float textSize) {
    Node& change = parent.addChild("change").at(at);
    kit::icon(change, "arrow", "pets/egg/arrow", {0, 0}, textSize * 1.1F);
    // At size 20 the texts start 15 either side of the middle, clear of an arrow that reaches 11.
    // Their alignment makes longer values grow away from it.
    const float gap = textSize * 0.75F;
    TextStyle better = kit::aligned(Align::Left, kit::plum(textSize));
    better.color = rgb(0x1b6e3c);
    return {kit::label(change, "before", "", {-gap, 0}, kit::aligned(Align::Right, kit::plum(textSize))),
            kit::label(change, "after", "", {gap, 0}, better)};
}

}  // namespace crumb
