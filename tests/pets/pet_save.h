// A save in which the player has a pet.
#pragma once

#include "player_data/game_data_manager.h"
#include "support/played_game.h"

namespace crumb {

inline std::string petList(int pet, int value, int others) {
    std::vector<int> list(kPetCount, others);
    list.at(pet) = value;
    return nlohmann::json(list).dump();
}

/// Owned and chosen. Call it before the game starts.
inline void savePet(int pet, int level = 1) {
    Prefs::setInt("PetsDatas_currentPetId", pet);
    Prefs::setString("PetsDatas_petUnlockOrNot", petList(pet, 1, 0));
    Prefs::setString("PetsDatas_allPetsLv", petList(pet, level, 1));
}

}  // namespace crumb
