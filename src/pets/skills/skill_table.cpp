/*
 * Holds the one table of what each pet's skills give, what sets them off and from which level.
 * `skillsOf` hands out a pet's rows, and `skillRow` and `winBonusOfChosenPet` both search through
 * it, while the last two functions translate a gift into a booster tag or a number of moves. Rows
 * only point at the level tables in `PetGameData`, so a value is looked up when it is asked for.
 */
#include "pets/skills/skill_table.h"

#include <algorithm>
#include <vector>

#include "level_screen/boosters/booster_table.h"

namespace crumb {

std::span<const SkillRow> skillsOf(int pet) {
    using enum SkillTrigger;
    using enum PetGift;
    using Tables = PetGameData;
    // Slots of `matchCount`, since `RemoveCandies` uses a row's colour as its index.
    constexpr int kBlue = 0, kGreen = 2, kRed = 3, kPurple = 5;
    // Built on the first call and kept until the program ends, so the spans handed out stay valid.
    // The position is the pet id, and `skillRow` relies on the order within a pet. A charge
    // without a colour counts the pieces of every slot.
    static const std::array<std::vector<SkillRow>, kPetCount> kSkills{{
        // Ernest, Gavin, Felix, Ramya
        {{1, Start, LinePiece, &Tables::Pet1Skill}},
        {{1, Charge, OneCellBooster, &Tables::Pet2Skill, kBlue}},
        {{1, Start, Bomb, &Tables::Pet1Skill}},
        {{1, Win, Coins, &Tables::Pet4Skill}},
        // Luther, Posy, Ivan, Orenda, Nissa
        {{1, Win, Coins, &Tables::Pet5Skill_1}, {kSecondSkillLevel, Charge, AreaBooster, &Tables::Pet5Skill_2}},
        {{1, Charge, Coins, &Tables::Pet6Skill_1}, {kSecondSkillLevel, Start, Bomb, &Tables::Pet6Skill_2}},
        {{1, Charge, OneCellBooster, &Tables::Pet7Skill_1, kGreen},
         {kSecondSkillLevel, Win, Coins, &Tables::Pet7Skill_2}},
        {{1, Start, ThreeMoves, &Tables::Pet8Skill_1}, {kSecondSkillLevel, Charge, RowBooster, &Tables::Pet8Skill_2}},
        {{1, Start, Bomb, &Tables::Pet9Skill_1},
         {kSecondSkillLevel, Charge, AreaBooster, &Tables::Pet9Skill_2, kPurple}},
        // Tesia, Hubery
        {{1, Charge, TwoMoves, &Tables::Pet10Skill_1, kRed},
         {kSecondSkillLevel, Win, Coins, &Tables::Pet10Skill_2},
         {kThirdSkillLevel, Start, RainbowBomb, &Tables::Pet10Skill_3}},
        {{1, Charge, RefreshBooster, &Tables::Pet11Skill_1},
         {kSecondSkillLevel, Start, TwoMoves, &Tables::Pet11Skill_2},
         {kThirdSkillLevel, Win, Coins, &Tables::Pet11Skill_3}},
    }};
    // An id outside the table throws.
    return kSkills.at(pet);
}

const SkillRow& skillRow(int pet, int row) {
    const auto rows = skillsOf(pet);
    // For a pet with two rows, 3 is clamped to 2 and gives index 1, and 0 is clamped to 1 and
    // gives index 0. The clamp needs at least one row, or its bounds would cross.
    return rows[std::clamp(row, 1, static_cast<int>(rows.size())) - 1];
}

int winBonusOfChosenPet() {
    const int pet = PetGameData::current_click_pet_ID;
    if (pet == kNoPet) return 0;
    const int level = PetGameData::AllPetsLv[pet];
    for (const SkillRow& skill : skillsOf(pet)) {
        // No pet has more than one win row, so the first match is the whole bonus. Pet 10 learns
        // its own at level 8: at level 7 the loop finds nothing and the bonus is 0.
        if (skill.trigger == SkillTrigger::Win && level >= skill.fromLevel) return skill.valueAt(level);
    }
    return 0;
}

int boosterTagOf(PetGift gift) {
    switch (gift) {
        case PetGift::OneCellBooster: return kOneCellTag;
        case PetGift::AreaBooster: return kAreaTag;
        case PetGift::RowBooster: return kRowTag;
        case PetGift::RefreshBooster: return kRefreshTag;
        default: return 0;
    }
}

// `ResetEffect1` asks this only when no booster was found, and takes 0 as nothing to give.
int movesOf(PetGift gift) {
    switch (gift) {
        case PetGift::ThreeMoves: return 3;
        case PetGift::TwoMoves: return 2;
        default: return 0;
    }
}

}  // namespace crumb
