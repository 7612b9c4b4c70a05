// The eleven pets: which are owned and chosen, and what their skills are worth at each level.
#pragma once

#include <array>

#include "platform/data_store/shared_list.h"
#include "player_data/game_limits.h"
#include "player_data/holder.h"

namespace crumb {

/// Read at the pet's level minus one.
using PetSkillTable = std::array<int, kMaxPetLevel>;

struct PetGameData {
    // A mirror of the save, and its very lists: change them through `playerData()`.
    static inline int current_click_pet_ID = kNoPet;  ///< The pet that joins every level.
    static inline SharedList<int> AllPetsLv;
    static inline SharedList<int> PetUnlockOrNot;       ///< 1 when owned.
    static inline SharedList<int> FirstTakePet;         ///< 1 once its start skill has run.
    static inline SharedList<int> PetUpdateLvNeedCoin;  ///< At index L, the price of going from level L to the next.

    /// The pet on the pet page.
    static inline int current_show_pet_id = 0;
    /// The skill, 1 to 3, whose window was opened last.
    static inline int current_show_pet_skill = 1;
    /// The start menu's page: 0 main, 1 behind Play, 2 pets, 3 eggs.
    static inline int CurrentPageStay = 0;
    /// The start menu's exit panel is open.
    static inline bool exit_game = false;

    static constexpr std::array<const char*, kPetCount> kGrades{"C", "C", "C", "C", "B", "B", "B", "B", "B", "A", "A"};

    // Table N belongs to pet id N - 1; pet 2 shares the first. Each holds a chance, a number of pieces to destroy, or
    // coins.
    static constexpr PetSkillTable Pet1Skill{30, 32, 34, 36, 39, 41, 43, 45, 47, 50};               // per cent
    static constexpr PetSkillTable Pet2Skill{40, 39, 38, 37, 36, 35, 34, 33, 32, 30};               // pieces
    static constexpr PetSkillTable Pet4Skill{200, 210, 220, 230, 245, 255, 265, 275, 285, 300};     // coins
    static constexpr PetSkillTable Pet5Skill_1{150, 170, 190, 210, 240, 260, 280, 300, 320, 350};   // coins
    static constexpr PetSkillTable Pet5Skill_2{150, 150, 150, 150, 150, 145, 140, 135, 130, 125};   // pieces
    static constexpr PetSkillTable Pet6Skill_1{50, 51, 52, 53, 54, 55, 56, 57, 58, 60};             // coins
    static constexpr PetSkillTable Pet6Skill_2{40, 40, 40, 40, 40, 42, 44, 46, 48, 50};             // per cent
    static constexpr PetSkillTable Pet7Skill_1{40, 39, 38, 37, 36, 35, 34, 33, 32, 30};             // pieces
    static constexpr PetSkillTable Pet7Skill_2{200, 200, 200, 200, 200, 220, 240, 260, 280, 300};   // coins
    static constexpr PetSkillTable Pet8Skill_1{30, 32, 34, 36, 39, 41, 43, 45, 47, 50};             // per cent
    static constexpr PetSkillTable Pet8Skill_2{150, 150, 150, 150, 150, 145, 140, 135, 130, 125};   // pieces
    static constexpr PetSkillTable Pet9Skill_1{30, 32, 34, 36, 39, 41, 43, 45, 47, 50};             // per cent
    static constexpr PetSkillTable Pet9Skill_2{40, 40, 40, 40, 40, 38, 36, 34, 32, 30};             // pieces
    static constexpr PetSkillTable Pet10Skill_1{40, 38, 36, 34, 32, 30, 28, 26, 24, 20};            // pieces
    static constexpr PetSkillTable Pet10Skill_2{200, 200, 200, 200, 200, 210, 220, 230, 240, 250};  // coins
    static constexpr PetSkillTable Pet10Skill_3{50, 50, 50, 50, 50, 50, 50, 50, 60, 70};            // per cent
    static constexpr PetSkillTable Pet11Skill_1{150, 140, 130, 120, 110, 100, 90, 80, 70, 60};      // pieces
    static constexpr PetSkillTable Pet11Skill_2{50, 50, 50, 50, 50, 50, 55, 60, 65, 70};            // per cent
    static constexpr PetSkillTable Pet11Skill_3{350, 350, 350, 350, 350, 350, 350, 350, 360, 370};  // coins

private:
    static inline const ResetFields<current_click_pet_ID, AllPetsLv, PetUnlockOrNot, FirstTakePet, PetUpdateLvNeedCoin,
                                    current_show_pet_id, current_show_pet_skill, CurrentPageStay, exit_game>
        reset_;
};

}  // namespace crumb
