#include "pets/room/upgrade_pet.h"

#include "player_data/game_data_manager.h"

namespace crumb {

void UpgradePet::showPanel(bool shown) const {
    ap->button_click.play();
    // The owned pet on show is the chosen one, but for a save that lost its choice: then none is chosen.
    upgradePanels.at(PetGameData::current_show_pet_id)->setActive(shown);
}

void UpgradePetCostCoin::show(int /*pet*/, int level) {
    const bool atTop = level >= kMaxPetLevel;
    UpgradeButton->setActive(!atTop);
    MaxLabel->setActive(atTop);
    ownLabel().text = atTop ? "" : std::to_string(PetGameData::PetUpdateLvNeedCoin[level]);
}

void UpgradePetCostCoin::OnclickUpgrade() const {
    // Read now and not from the label's last refresh: a second press must meet the next price.
    const int pet = PetGameData::current_show_pet_id;
    const int PetLv = PetGameData::AllPetsLv[pet];
    if (PetLv >= kMaxPetLevel) return;
    const int UpgradePetNeedMoney = PetGameData::PetUpdateLvNeedCoin[PetLv];
    if (!payOrOpenShop(UpgradePetNeedMoney, *shopPanel)) return;
    UpgradeEffect.instantiate(*effectPlace);
    playerData().ChangePetLevel(pet);
}

}  // namespace crumb
