// The egg: coins for a random pet, or for a level of one that the player has already.
#pragma once

#include "pets/room/pet_page.h"

namespace crumb {

class BuyPets final : public Component {
public:
    static constexpr int kEggPrice = 4000;

    struct Grade {
        int firstPet;
        int lastPet;
        int percent;
    };
    /// C, B and A.
    static constexpr std::array<Grade, 3> kOdds{{{0, 3, 75}, {4, 8, 24}, {9, 10, 1}}};

    static int drawPet();

    /// Pays and grants in one go; the reveal that follows only shows what happened.
    void buyPets();
    void CloseBuyPet();

    Ref<LevelScneShopManager> ShopPanel;
    Ref<Node> Effect;
    PetNodes pets;
    Ref<Node> PanelBuyPet;
    Ref<Node> PanelBuyPetOver;
    Ref<Label> PetGrade;
    Ref<Node> label_oldpet;
    Ref<Node> lvUpgrade;
    Ref<Label> lv_before;
    Ref<Label> lv_after;
    Ref<PetInfoManager> petmanager;
    Ref<AudioPlayer> ap;

protected:
    /// The page may have been left in the middle of a reveal.
    void onEnable() override;

private:
    struct Hatchling {
        int BuyPetId;
        bool wasOwned;
        int levelBefore;
    };

    Hatchling grant(int pet) const;
    Routine GetPetLater(Hatchling hatched);
    void ChangePetGrade(int pet) const;
    void BuyOldPet(int levelBefore) const;
    static void BuyNewPet(int pet);
    void showEgg() const;
};

}  // namespace crumb
