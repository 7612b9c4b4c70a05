/*
 * Plays the pet room from the outside: a test writes a save, walks through the menu to PetPanel,
 * taps its buttons and compares the screen, the coins and the static PetGameData. The save has to
 * be written before enter loads the scenes, and comeBack restarts first, so what it shows has
 * survived in the save. Eggs hold a random pet, so the tests ask chosen for the pet they got or
 * add up levels instead of naming one. An egg costs 4000 coins, and upgrade prices rise with the
 * level.
 */
#include <map>

#include "map_scene/shop/shop_manager.h"
#include "pet_save.h"
#include "pets/room/buy_pets.h"
#include "pets/room/pet_displays.h"
#include "platform/widgets/button.h"

namespace crumb {
namespace {

class PetRoomTest : public testing::Test, protected PlayedGame {
protected:
    void enterWith(int coinCount) {
        Prefs::setInt("playerFirstGame", 1);
        Prefs::setInt("global_item_coin_count", coinCount);
        enter();
    }
    // It loads LoadScene afresh, so a test may call it again without a restart to walk back into
    // the room with the state still in memory.
    void enter() { script("scene LoadScene\ntap PlayButton\ntap IknowBtnClick\nuntil PetPanel"); }
    void comeBack() {
        restart();
        enter();
    }
    // The pet's own value and that of the others are the same here, so petList fills the whole
    // list with it. No pet is chosen by this.
    void ownAll(int level) {
        Prefs::setString("PetsDatas_petUnlockOrNot", petList(0, 1, 1));
        Prefs::setString("PetsDatas_allPetsLv", petList(0, level, level));
    }

    static int coins() { return playerData().data.coin_count; }
    static int chosen() { return PetGameData::current_click_pet_ID; }
    /// The levels of the owned pets: each egg adds one.
    static int levelsOwned() {
        int sum = 0;
        for (int pet = 0; pet < kPetCount; ++pet) sum += isPetOwned(pet) ? PetGameData::AllPetsLv[pet] : 0;
        return sum;
    }
    // Joins the two labels with a space, as in "Lv.8 Lv.9". The named node must be on show, since
    // the result of shown is dereferenced.
    static std::string change(std::string_view within) {
        const Node& pair = *shown(within)->findDescendant("change");
        return pair.child("before").get<Label>()->text + " " + pair.child("after").get<Label>()->text;
    }
    static bool showsCoinPacks() { return the<LevelScneShopManager>().panel_coins1->active(); }
    // An image counts as shaded when its red is below one half; nodes without an image are passed
    // over.
    static int shadedParts(std::string_view sheet) {
        int shaded = 0;
        shown(sheet)->forEach([&](Node& part) {
            const Image* image = part.get<Image>();
            shaded += image != nullptr && image->color.r < 0.5F ? 1 : 0;
        });
        return shaded;
    }
};

TEST_F(PetRoomTest, TheHatchedPanelDimsTheRoomGradually) {
    enterWith(5505);
    script("tap buyPet\ntap buyPets\nuntil PanelBuyPetOver");
    expectDimsGradually("PanelBuyPetOver");
}

TEST_F(PetRoomTest, APetIsDrawnChosenAndUpgradedAndStillThereAfterARestart) {
    enterWith(5505);
    EXPECT_TRUE(shown("pet 0") && shown("notOwnedBar") && showsText("5,505"));
    script("tap buyPet\ntap buyPets");
    // The pet is known as soon as the egg is paid for, before it hatches, so the id can be used to
    // wait for the right picture.
    const int pet = chosen();
    const std::string id = std::to_string(pet);
    until("hatched " + id);
    EXPECT_EQ(textOf("PetGrade"), PetGameData::kGrades.at(pet));
    EXPECT_FALSE(shown("label_oldpet"));

    script("tap CloseBuyPet\ntap Back_BuyPetPanel");
    EXPECT_TRUE(shown("ownedBar") && !shown("lock " + id));
    script("tap UpgradeButton\ntap OnclickUpgrade\ntap ColseUpgradeButton\ntap closePetPanel");
    EXPECT_EQ(textOf("PetLv"), "Lv.2");
    EXPECT_TRUE(shown("ChildAndPets") && !shown("Child"));

    comeBack();
    EXPECT_TRUE(shown("pet " + id) && shown("ownedBar"));
    EXPECT_EQ(textOf("PetInfoLevel"), "Lv.2");
    // 5505 less 4000 for the egg and 500 for the step from level 1 to 2 leaves 1005.
    EXPECT_EQ(coins(), 1005);
}

TEST_F(PetRoomTest, OnlyAnOwnedPetIsChosenByATap) {
    savePet(5);
    // This replaces the list that savePet wrote: pets 2 and 5 are owned, 5 is still the chosen
    // one, and all levels stay at 1.
    Prefs::setString("PetsDatas_petUnlockOrNot", "[0,0,1,0,0,1,0,0,0,0,0]");
    enterWith(500);
    script("tap ShowPetInfo 2");
    EXPECT_FALSE(shown("asleep"));
    EXPECT_EQ(shadedParts("pet 2"), 0);
    script("tap ShowPetInfo 9");
    EXPECT_TRUE(shown("pet 9") && shown("notOwnedBar"));
    // Locked at a glance: a shadow under a padlock.
    EXPECT_TRUE(shown("asleep"));
    EXPECT_GT(shadedParts("pet 9"), 3);
    EXPECT_EQ(chosen(), 2);

    // Pet 9 was looked at last but is not owned. Entering again must bring back pet 2, which the
    // 500 coins then raise to level 2.
    enter();
    script("tap UpgradeButton\ntap OnclickUpgrade");
    EXPECT_EQ(PetGameData::AllPetsLv[2], 2) << "the upgrade is for the pet on show, not the one looked at last";
    comeBack();
    EXPECT_EQ(chosen(), 2);
}

TEST_F(PetRoomTest, ASaveThatLostItsChoiceStillUpgradesTheOwnedPetOnShow) {
    Prefs::setString("PetsDatas_petUnlockOrNot", petList(0, 1, 0));
    enterWith(500);
    EXPECT_EQ(chosen(), kNoPet);
    script("tap UpgradeButton\ntap OnclickUpgrade");
    EXPECT_EQ(PetGameData::AllPetsLv[0], 2);
    EXPECT_EQ(coins(), 0);
}

TEST_F(PetRoomTest, ShortOfCoinsTheShopOpensAndNothingIsPaid) {
    savePet(0, 9);
    enterWith(3999);
    script("tap UpgradeButton\ntap OnclickUpgrade");
    EXPECT_TRUE(showsCoinPacks());
    // The coin packs are closed first, so that finding them open below proves that the egg, one
    // coin too dear at 4000, opened them again.
    script("tap closeMoCoinsPanel\ntap ShopHide\ntap ColseUpgradeButton\ntap buyPet\ntap buyPets");
    EXPECT_TRUE(showsCoinPacks());
    EXPECT_EQ(coins(), 3999);
    EXPECT_EQ(levelsOwned(), 9);
}

TEST_F(PetRoomTest, AnEggIsKeptWhenThePlayerLeavesBeforeItHatches) {
    enterWith(4000);
    // The egg page is left before the hatching ends. Coming back must not resume the effect, yet
    // the pet has to be in the save already, as the restart below shows.
    script("tap buyPet\ntap buyPets\ntap Back_BuyPetPanel\ntap buyPet\nwait 2");
    EXPECT_TRUE(shown("PanelBuyPet") && !shown("Effect"));
    comeBack();
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(isPetOwned(chosen()));
}

TEST_F(PetRoomTest, TwoQuickEggsAreBothGrantedAndShownInTurn) {
    enterWith(8000);
    script("tap buyPet\ntap buyPets\ntap buyPets");
    // Two different pets at level 1 or one pet at level 2 both add up to 2, so the check holds
    // whatever the eggs contain.
    EXPECT_EQ(levelsOwned(), 2);
    script("wait 3");
    EXPECT_TRUE(shown("hatched " + std::to_string(chosen())));
    script("tap CloseBuyPet\ntap CloseBuyPet\nwait 2");
    EXPECT_FALSE(shown("PanelBuyPetOver"));
}

TEST_F(PetRoomTest, AnOwnedPetGainsALevelFromAnEggUpToTheTop) {
    for (const auto& [level, told] : {std::pair{3, "Lv.3 Lv.4"}, {10, "Lv.10 Lv.10"}}) {
        restart();
        ownAll(level);
        enterWith(4000);
        script("tap buyPet\ntap buyPets\nuntil label_oldpet");
        EXPECT_EQ(change("lvUpgrade"), told);
        // With all eleven pets at level 3 the sum goes from 33 to 34, whichever pet is drawn; at
        // level 10 it stays at 110.
        EXPECT_EQ(levelsOwned(), kPetCount * level + (level < 10 ? 1 : 0));
    }
}

TEST_F(PetRoomTest, EachQuickPressMeetsItsOwnPriceAndTheTopLevelCostsNothing) {
    savePet(1, 8);
    enterWith(20000);
    script("tap UpgradeButton\nwait 0.5");
    EXPECT_EQ(textOf("price"), "4600");
    EXPECT_EQ(change("levels"), "Lv.8 Lv.9");
    // The handler is copied and called three times with no frame between, so the price can't come
    // from a label not yet redrawn. The presses cost 4600, then 6000, and the third, at level 10,
    // costs nothing.
    const Handler press = Button::findTappable("OnclickUpgrade")->onTap;
    for (int i = 0; i < 3; ++i) press.call();
    EXPECT_EQ(coins(), 20000 - 4600 - 6000);
    step(6);
    EXPECT_TRUE(shown("MaxLabel") && !shown("price") && !shown("levels") && !shown("SilderThumb"));
}

TEST_F(PetRoomTest, SkillRowsAndWindowsShowTheirNumbers) {
    struct Case {
        int pet, level, row;
        const char *values, *number, *words;
        bool locked;
    };
    for (const Case& each : {Case{0, 1, 1, "30% 32%", "30", "striped", false},
                             {1, 9, 1, "32 30", "32", "blue cupcakes", false},
                             {2, 10, 1, "50% 50%", "50", "very best", false},
                             {5, 1, 1, "50 51", "50", "Clear 150 treats", false},
                             {5, 4, 2, "40% 40%", "40", "Unlocks at Lv.5", true},
                             {7, 1, 1, "30% 32%", "30", "3 extra moves, though not in a timed level", false},
                             {9, 10, 2, "250 250", "250", "Win a level", false},
                             {9, 7, 3, "50% 50%", "50", "Unlocks at Lv.8", true},
                             {9, 8, 3, "50% 60%", "50", "bomb", false}}) {
        SCOPED_TRACE(testing::Message() << "pet " << each.pet << ", level " << each.level << ", row " << each.row);
        restart();
        savePet(each.pet, each.level);
        enter();
        const std::string row = std::to_string(each.row);
        EXPECT_EQ(change("skill " + row), each.values);
        const Node& bar = shown("skill " + row)->child("Silder");
        EXPECT_EQ(bar.active(), !each.locked);
        // The bar runs one level ahead: level 1 fills 0.2 and level 9 fills it, while level 10
        // would give 1.1 and is capped at 1. The value is checked on locked rows too, where the
        // bar is inactive.
        EXPECT_FLOAT_EQ(bar.get<Slider>()->value(), std::min(1.F, 0.1F * static_cast<float>(each.level + 1)));

        tap("skillButton " + row);
        EXPECT_EQ(textOf("skillNumber"), each.number);
        EXPECT_TRUE(showsText(each.words));
        tap("CloseSkillInfo");
    }
}

TEST_F(PetRoomTest, TheBackKeyWorksAgainAfterTheRoom) {
    enter();
    // The first back is pressed inside the room. The second, with the room closed, must lead from
    // the play page to MainPanel as usual.
    script("tap buyPet\nback\ntap Back_BuyPetPanel\ntap closePetPanel\nback");
    EXPECT_TRUE(shown("MainPanel"));
    script("tap PlayButton\ntap IknowBtnClick\nuntil PetPanel");
}

TEST_F(PetRoomTest, EggsHoldTheGradesSeventyFiveTwentyFourAndOneInAHundred) {
    constexpr int kDraws = 200000;
    start();
    std::array<int, kPetCount> drawn{};
    for (int i = 0; i < kDraws; ++i) ++drawn.at(BuyPets::drawPet());
    const std::map<std::string, double> share{{"C", 0.75 / 4}, {"B", 0.24 / 5}, {"A", 0.01 / 2}};
    for (int pet = 0; pet < kPetCount; ++pet) {
        const double expected = kDraws * share.at(PetGameData::kGrades.at(pet));
        // The expected counts are 37500 for each C pet, 9600 for each B and 1000 for each A. Four
        // times the square root allows about 775, 392 and 126 either way, so chance rarely fails
        // the test.
        EXPECT_NEAR(drawn.at(pet), expected, 4 * std::sqrt(expected)) << "pet " << pet;
    }
}

}  // namespace
}  // namespace crumb
