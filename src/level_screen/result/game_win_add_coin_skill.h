// The coins of a win: fewer each time the level is won again, and a bonus from some of the pets.
#pragma once

#include <array>
#include <functional>

#include "platform/draw/label.h"
#include "player_data/game_limits.h"

namespace crumb {

/// On the win panel, which only counts up what `pay` has saved already.
class GameWinAddCoinSkill final : public Component {
public:
    /// Adds the coins and the bonus to the save. The win must have been recorded first.
    void pay();

    std::array<Ref<Node>, kPetCount> Pets;  ///< By pet id, hidden. A pet without a picture still pays.
    std::function<int()> petBonus;          ///< What the chosen pet adds.
    Ref<Label> GameWinCoin;
    Ref<Node> tuowei;  ///< The trail that flies from the pet to the label.

protected:
    void onStart() override;

private:
    Routine LaterReward();
    void ResetEffect(int pet_coin);
    Routine UpdateCoinLabel(int pet_coin);

    int Coin_num = 200;
    int bonus_ = 0;
};

}  // namespace crumb
