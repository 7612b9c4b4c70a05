#include "level_screen/result/game_win_add_coin_skill.h"

#include <algorithm>

#include "platform/motion/tween.h"
#include "player_data/game_data.h"
#include "player_data/game_data_manager.h"
#include "player_data/pet_game_data.h"

namespace crumb {
namespace {

struct PetBonus {
    int pet;
    int fromLevel;
    const PetSkillTable& coins;
};

constexpr std::array<PetBonus, 5> kPetBonuses{{
    {3, 1, PetGameData::Pet4Skill},
    {4, 1, PetGameData::Pet5Skill_1},
    {6, 5, PetGameData::Pet7Skill_2},
    {9, 5, PetGameData::Pet10Skill_2},
    {10, 8, PetGameData::Pet11Skill_3},
}};

constexpr float kTrailSpeed = 1.5F;
constexpr int kCoinsPerFrame = 3;

int baseCoins(int wins) {
    switch (wins) {
        case 1: return 200;
        case 2: return 50;
        case 3: return 25;
        default: return 20;
    }
}

int petBonus(int pet) {
    const auto* bonus = std::ranges::find(kPetBonuses, pet, &PetBonus::pet);
    if (bonus == kPetBonuses.end()) return 0;
    const int level = PetGameData::AllPetsLv[pet];
    return level >= bonus->fromLevel ? bonus->coins.at(level - 1) : 0;
}

}  // namespace

void GameWinAddCoinSkill::pay() {
    Coin_num = baseCoins(GameData::LevelPlayTime);
    bonus_ = petBonus(PetGameData::current_click_pet_ID);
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
        if (step % kCoinsPerFrame == 0) co_await nextFrame();
    }
}

}  // namespace crumb
