// The pets on the play page: the chosen one beside the baker, and the card that leads to the pet page.

#include "map_scene/display/small_displays.h"
#include "scenes/kit/kit.h"
#include "scenes/pet_room/pet_figures.h"
#include "scenes/pet_room/pet_room.h"

namespace crumb {
namespace {

constexpr Vec2 kCardPlace{178, -308};

/// The play page outlives a change of pet: the room chooses one, and erasing the save takes it away.
class KitchenPet final : public Component {
public:
    Ref<PlayBgChoice> company;
    Ref<PetRoomScript> card;
    Ref<Node> pitch;
    PetNodes figures;

private:
    void onEnable() override { follow(); }
    void onUpdate() override {
        if (shown_ != PetGameData::current_click_pet_ID) follow();
    }

    void follow() {
        shown_ = PetGameData::current_click_pet_ID;
        showOnly(figures, shown_);
        card->ChangePetKind(shown_);
        company->Child->setActive(shown_ == kNoPet);
        company->ChildAndPets->setActive(shown_ != kNoPet);
        pitch->setActive(shown_ == kNoPet);
    }

    int shown_ = kNoPet;
};

}  // namespace

PetRoomScript& addPetCard(const PetRoom& room) {
    Node& page = room.menu.playPanel;
    Node& button = kit::pictureButton(page, "ui/panel/card", kCardPlace, {88, 92}, visitingPets(room.advert));
    auto& card = button.add<PetRoomScript>();
    auto& kitchen = page.add<KitchenPet>();
    kitchen.card = card;
    kitchen.company = page.get<PlayBgChoice>();
    kitchen.pitch = room.advert.node().child("pitch");
    for (int pet = 0; pet < kPetCount; ++pet) {
        card.PetKinds.at(pet) = addPetPortrait(button, pet, {0, 8}, 72).hidden();
        // Silent, since the main page may be lying over the kitchen.
        kitchen.figures.at(pet) =
            addGreetingPet(*kitchen.company->ChildAndPets, pet, {96, -6}, nullptr).scaled(0.72F).hidden();
    }
    Node& egg = kit::picture(button, "egg", "pets/egg/asleep", {0, 10}, {48, 60}).node();
    kit::label(egg, "caption", "Pets", {0, -44}, kit::white(20));
    card.PetKinds.back() = egg;
    card.PetLv = kit::label(button, "PetLv", "", {0, -34}, kit::white(20)).node();
    return card;
}

}  // namespace crumb
