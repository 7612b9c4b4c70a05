/*
 * Pays the coins of a win in one go, then plays them out on the label. `pay` stores both sums; on
 * start the label shows the base coins, and if there is a bonus a trail flies to it before it
 * counts up.
 */
#include "level_screen/result/game_win_add_coin_skill.h"

#include "platform/motion/tween.h"
#include "player_data/game_data.h"
#include "player_data/game_data_manager.h"
#include "player_data/pet_game_data.h"

namespace crumb {
namespace {

constexpr float kTrailSpeed = 1.5F;
constexpr int kCoinsPerFrame = 3;

int baseCoins(int wins) {
    // The present win is included: a second win with a bonus of 15 pays 50 + 15 = 65.
    switch (wins) {
        case 1: return 200;
        case 2: return 50;
        case 3: return 25;
        default: return 20;
    }
}

}  // namespace

void GameWinAddCoinSkill::pay() {
    Coin_num = baseCoins(GameData::LevelPlayTime);
    bonus_ = petBonus ? petBonus() : 0;
    playerData().addConin_Count(Coin_num + bonus_);
}

void GameWinAddCoinSkill::onStart() {
    GameWinCoin->setNumber(Coin_num);
    start(LaterReward());
}

Routine GameWinAddCoinSkill::LaterReward() {
    co_await seconds(1);
    if (bonus_ == 0) co_return;
    if (const Ref<Node>& pet = Pets.at(PetGameData::current_click_pet_ID)) pet->setActive(true);
    tuowei->setActive(true);
    moveAtSpeed(*tuowei, GameWinCoin->node().position(), kTrailSpeed).ease(Ease::InOutSine).then(*this, [this] {
        ResetEffect(bonus_);
    });
}

void GameWinAddCoinSkill::ResetEffect(int pet_coin) {
    tuowei->setActive(false);
    start(UpdateCoinLabel(pet_coin));
}

Routine GameWinAddCoinSkill::UpdateCoinLabel(int pet_coin) {
    for (int step = 0; step < pet_coin; ++step) {
        GameWinCoin->setNumber(++Coin_num);
        // From 50 coins, a bonus of 7 shows 51, 54 and 57 on successive frames.
        if (step % kCoinsPerFrame == 0) co_await nextFrame();
    }
}

}  // namespace crumb
