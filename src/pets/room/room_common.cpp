/*
 * Narrows a group of nodes to one visible member, and takes coins for the room's purchases.
 */
#include "pets/room/room_common.h"

#include "map_scene/shop/shop_manager.h"
#include "player_data/game_data_manager.h"

namespace crumb {

void showOnly(std::span<const Ref<Node>> nodes, int index) {
    for (int i = 0; const Ref<Node>& node : nodes) node->setActive(i++ == index);
}

bool payOrOpenShop(int price, LevelScneShopManager& shop) {
    // A price equal to the balance passes: 100 coins meet a price of 100 and leave 0.
    if (Commondata::coin_count < price) {
        shop.showCoinPacks();
        return false;
    }
    playerData().addConin_Count(-price);
    return true;
}

}  // namespace crumb
