// What the pet room's components all need.
#pragma once

#include <span>
#include <string>

#include "platform/scene/node.h"
#include "player_data/pet_game_data.h"

namespace crumb {

class LevelScneShopManager;

/// By pet id.
using PetNodes = std::array<Ref<Node>, kPetCount>;

inline bool isPetOwned(int pet) {
    return PetGameData::PetUnlockOrNot[pet] == 1;
}

inline std::string petLevelText(int level) {
    return "Lv." + std::to_string(level);
}

/// Hides all the others; an index that is not among them hides them all.
void showOnly(std::span<const Ref<Node>> nodes, int index);

/// Takes the coins. A player who is short of them keeps them, and is shown the shop's coin packs.
bool payOrOpenShop(int price, LevelScneShopManager& shop);

}  // namespace crumb
