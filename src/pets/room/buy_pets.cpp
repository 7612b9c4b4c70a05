/*
 * Sells an egg for coins and reveals the pet inside. `buyPets` charges, draws and grants before
 * any waiting begins, then passes a `Hatchling` to `GetPetLater`, which only displays it.
 * `onEnable` puts the egg back, whatever state a reveal was left in.
 */
#include "pets/room/buy_pets.h"

#include "platform/core/random.h"
#include "platform/draw/particles.h"
#include "player_data/game_data_manager.h"

namespace crumb {

int BuyPets::drawPet() {
    const auto& [common, uncommon, rare] = kOdds;
    // The rare share is cut from the bottom of the roll. A raw 0 becomes -1 and is rare; 1 to 75
    // become 0 to 74 and are common; 76 to 99 become 75 to 98 and are uncommon, which takes
    // whatever is left.
    const int roll = playRandom().range(0, 100) - rare.percent;
    const Grade& grade = roll < 0 ? rare : roll < common.percent ? common : uncommon;
    return playRandom().range(grade.firstPet, grade.lastPet + 1);
}

void BuyPets::onEnable() {
    Effect->setActive(false);
    showEgg();
}

void BuyPets::buyPets() {
    ap->button_click.play();
    if (!payOrOpenShop(kEggPrice, *ShopPanel)) return;
    const Hatchling hatched = grant(drawPet());
    Effect->setActive(true);
    Effect->get<ParticleSystem>()->play();
    start(GetPetLater(hatched));
}

BuyPets::Hatchling BuyPets::grant(int pet) const {
    // Taken before the grant changes them, or a new pet would pass for one already owned and the
    // old level would be lost.
    const Hatchling hatched{pet, isPetOwned(pet), PetGameData::AllPetsLv[pet]};
    if (hatched.wasOwned) {
        playerData().ChangePetLevel(pet);
    } else {
        BuyNewPet(pet);
    }
    if (PetGameData::current_click_pet_ID == kNoPet) petmanager->ShowPetInfo(std::to_string(pet));
    return hatched;
}

Routine BuyPets::GetPetLater(Hatchling hatched) {
    ap->game_reward.play();
    co_await seconds(1.5F);
    // An egg that was bought while another was hatching waits for its turn.
    while (PanelBuyPetOver->activeSelf()) co_await nextFrame();
    ap->chongwuchoujiang.play();
    PanelBuyPet->setActive(false);
    showOnly(pets, hatched.BuyPetId);
    PanelBuyPetOver->setActive(true);
    ChangePetGrade(hatched.BuyPetId);
    if (hatched.wasOwned) BuyOldPet(hatched.levelBefore);
    co_await seconds(0.5F);
    Effect->setActive(false);
}

void BuyPets::ChangePetGrade(int pet) const {
    PetGrade->text = PetGameData::kGrades.at(pet);
}

void BuyPets::BuyOldPet(int levelBefore) const {
    label_oldpet->setActive(true);
    lvUpgrade->setActive(true);
    lv_before->text = petLevelText(levelBefore);
    // Capped, so a pet already at the top shows the same level on both sides.
    lv_after->text = petLevelText(std::min(levelBefore + 1, kMaxPetLevel));
}

void BuyPets::BuyNewPet(int pet) {
    playerData().BuyPets(pet);
}

void BuyPets::CloseBuyPet() {
    ap->button_click.play();
    showEgg();
}

void BuyPets::showEgg() const {
    showOnly(pets, kNoPet);
    label_oldpet->setActive(false);
    lvUpgrade->setActive(false);
    PanelBuyPet->setActive(true);
    PanelBuyPetOver->setActive(false);
}

}  // namespace crumb
