// The start menu's pet room: the card on the play page that leads to it, the pet page and the egg page.
#pragma once

#include "map_scene/shop/shop_manager.h"
#include "pets/room/pet_page.h"
#include "scenes/menu/menu_scene.h"

namespace crumb {

/// What the room's files share while they build it.
struct PetRoom {
    const MenuScene& menu;
    PanelPetAds& advert;
    LevelScneShopManager& shop;
};

void addPetRoom(const MenuScene& menu);

PetRoomScript& addPetCard(const PetRoom& room);
PetInfoManager& addPetPage(const PetRoom& room, PetRoomScript& card);
void addEggPage(const PetRoom& room, PetInfoManager& petPage);
/// One of a pet's skills, counted from 1, with the window that explains it.
void addSkillRow(const PetRoom& room, Node& sheet, int pet, int row, Vec2 at);
Node& addUpgradePanel(const PetRoom& room, Node& page, int pet, Handler onClose);

/// The backdrop, the way back and the coins, which both pages have.
void furnishPetPage(Node& page, std::string_view backdrop, Handler onBack);
/// A rosette with a child "Label", which is returned.
Label& addGradeMedal(Node& parent, std::string grade, Vec2 at, float side);

struct Change {
    Label& before;
    Label& after;
};
/// Two values with an arrow between them, as "30% > 32%".
Change addChange(Node& parent, Vec2 at, float textSize);

}  // namespace crumb
