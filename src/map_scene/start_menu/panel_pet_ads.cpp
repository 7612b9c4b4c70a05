/*
 * Advertises a random pet and swaps the play page, the pet page and the buying page for one
 * another. Both ways out of the advert park it above the screen, and `onEnable` brings it back.
 */
#include "map_scene/start_menu/panel_pet_ads.h"

#include "platform/core/random.h"
#include "player_data/game_data.h"
#include "player_data/pet_game_data.h"

namespace crumb {
namespace {

constexpr int kPetPage = 2;
constexpr int kBuyPetPage = 3;
constexpr Vec2 kAboveTheScreen{0, 836};

}  // namespace

void PanelPetAds::onEnable() {
    node().at(0, 0);
    // The flag is used up by one showing; without it the panel keeps the picture and name it had.
    if (!GameData::petAds) return;
    GameData::petAds = false;
    const int pet = effectRandom().range(0, kPetCount);
    petBg->setSprite(pets.at(pet));
    petName->text = GameData::PetName.at(pet);
}

void PanelPetAds::putAway() {
    node().at(kAboveTheScreen).setActive(false);
}

void PanelPetAds::CLoseLayer() {
    ap->panel_down.play();
    putAway();
}

void PanelPetAds::IknowBtnClick() {
    // The page number changes half a second before the panels do.
    PetGameData::CurrentPageStay = kPetPage;
    after(0.5F, [this] {
        PetPanel->setActive(true);
        playPanel->setActive(false);
        putAway();
    });
}

void PanelPetAds::closePetPanel() {
    PetPanel->setActive(false);
    playPanel->setActive(true);
}

void PanelPetAds::buyPet() {
    PetGameData::CurrentPageStay = kBuyPetPage;
    PetPanel->setActive(false);
    BuyPetsPanel->setActive(true);
}

void PanelPetAds::Back_BuyPetPanel() {
    PetPanel->setActive(true);
    BuyPetsPanel->setActive(false);
}

}  // namespace crumb
