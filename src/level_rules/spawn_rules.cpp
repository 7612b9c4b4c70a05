// Whether a refill may bring one of the pieces that come by chance.
#include "board_engine/chance.h"
#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"

namespace crumb {
namespace {

// Collects positions, not values: a list of 0, 3, 0, 1 gives 1 and 3. An empty result means that
// nothing in the list is above zero.
std::vector<int> positiveEntries(const auto& list) {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(list); ++i) {
        if (static_cast<int>(list[i]) > 0) indexes.push_back(i);
    }
    return indexes;
}

}  // namespace

bool WinningConditions::canSpawnCountdownBoom() const {
    return isHaveCountDownBoom && rollChance(countDownBoomSpawn);
}

bool WinningConditions::canSpawnPopOff() const {
    return isHavePopPiece && rollChance(PopPieceSpawn);
}

bool WinningConditions::canSpawnTreasure() const {
    // The cheap tests come first, so no chance is rolled while the screen already holds
    // `maxOnScreen` treasures.
    return isTreasureGame && std::ssize(treasureList) < maxOnScreen && rollChance(chanceToSpawn);
}

bool WinningConditions::canSpawnUpMonster() {
    return isUpMonsterGame && std::ssize(upMonsterList) < upMonsterMaxOnScreen &&
           gm->gameState() != GameState::GameFinalizing && rollChance(upMonsterChanceToSpawn);
}

std::vector<int> WinningConditions::upMonsterColours() const {
    return positiveEntries(numOfupMonster);
}

int WinningConditions::TreasureTypeSpawn() {
    const std::vector<int> typeActive = positiveEntries(spawnTreasuerType);
    // The counter goes up before the pick. With kinds 1 and 3 active, the first call takes entry 1
    // % 2 and returns kind 3, the second returns kind 1. With no active kind the result is 0,
    // though the counter still moves.
    ++treasureSpawned_;
    return typeActive.empty() ? 0 : typeActive[treasureSpawned_ % typeActive.size()];
}

}  // namespace crumb
