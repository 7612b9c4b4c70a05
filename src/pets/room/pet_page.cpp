/*
 * Puts one pet on show, records it in the shared `current_show_pet_id` that upgrades read too, and
 * makes it the chosen pet only if it is owned.
 */
#include "pets/room/pet_page.h"

#include "player_data/game_data_manager.h"

namespace crumb {

void PetRoomScript::ChangePetKind(int petID) const {
    const bool chosen = petID != kNoPet;
    // Without a pet the index is `kPetCount`, the extra last node.
    showOnly(PetKinds, chosen ? petID : kPetCount);
    if (chosen) PetLv->getInChildren<Label>()->text = petLevelText(PetGameData::AllPetsLv[petID]);
    PetLv->setActive(chosen);
}

void PetInfoManager::ShowPetInfo(const std::string& num) {
    ap->button_click.play();
    const int pet = std::stoi(num);
    InitPetShow(pet);
    if (!isPetOwned(pet)) return;
    playerData().SetCurrentPetId(pet);
    if (petRoom) petRoom->ChangePetKind(pet);
}

void PetInfoManager::InitPetShow(int petid) const {
    // With none chosen the page opens on pet 0, which leaves the choice itself unset.
    const int pet = petid == kNoPet ? 0 : petid;
    PetGameData::current_show_pet_id = pet;
    showOnly(pets, pet);
    showOnly(downBars, isPetOwned(pet) ? 1 : 0);
}

void PetDataManager::UpgradePetSprite() const {
    for (int pet = 0; pet < kPetCount; ++pet) PetLocks.at(pet)->setActive(!isPetOwned(pet));
}

}  // namespace crumb
