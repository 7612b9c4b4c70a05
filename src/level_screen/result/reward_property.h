// The three boosters that the first win of certain early levels gives away.
#pragma once

#include <array>
#include <string>

#include "platform/draw/image.h"

namespace crumb {

class GameUIManager;

/// Its own node stays shown, so the gift lands even if the panel closes first.
class RewardProperty final : public Component {
public:
    static constexpr int kGiftCount = 3;

    /// The level has a gift, and this player has not had it.
    static bool isDue(int level);
    /// Saves the level's gift as had, with its boosters. What the panel shows then only catches up.
    static void give(int level);

    void showRewardPanel(int level);
    void hideRewardPanel();

    Ref<Node> bg;
    Ref<Image> target_sprite;
    Ref<Image> move_sprite;  ///< Flies to the booster's button.
    Ref<Node> effect_kuo;    ///< The burst that opens the gift.
    // By gift: one cell, area, row, column. The targets are siblings of `move_sprite`.
    std::array<std::string, 4> sprite_name;
    std::array<Ref<Node>, 4> to_position;
    Ref<GameUIManager> gum;

protected:
    void onStart() override { begin_pos = move_sprite->node().localPosition; }

private:
    void fly(std::size_t gift);
    Routine MoveEnd();

    int game_level = 0;
    Vec3 begin_pos{0};
};

}  // namespace crumb
