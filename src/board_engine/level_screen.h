// What the board, its kinds and the level's rules need from the screen around them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board_engine/board_types.h"
#include "platform/scene/node.h"

namespace crumb {

/// One goal on the screen.
struct GoalSlot {
    GoalKind kind = GoalKind::Colour;
    int variant = -1;  ///< The colour slot, treasure kind or monster colour; 1 for the boss, -1 for the rest.
    int count = 0;     ///< As many as the level asks for.
};

class LevelScreen {
public:
    virtual ~LevelScreen() = default;

    virtual void updateMovedLable(int moveleft) = 0;
    virtual void updateScoreLable(std::int64_t score) = 0;
    virtual void updateTimeLable(float timeleft) = 0;
    virtual void changeTopTargetTypeLable(int index, int leftCount) = 0;
    virtual void changeCoinNumLabel() = 0;
    /// Starts the combo label's sequence again.
    virtual void restartComboDisplay(int combo) = 0;

    virtual void updateBearLife(float totalLife, float currentLife) = 0;
    virtual void countdonwAttack() = 0;
    virtual void makeBearAnimationHit() = 0;
    /// Shows `current` of `total` on the boss's blood bar.
    virtual void showBossBlood(Node& bar, int current, int total) = 0;

    /// The name of the sprite that stands for a goal, in its slot and in flight.
    virtual std::string getFlyUpPieceSprite(GoalKind kind, int variant) const = 0;
    /// The icon of the goal slot that shows this sprite, or null.
    virtual Node* getSlotUIPostion(const std::string& spriteName) = 0;
    /// A new hint marker, sized in the board's world units. The board parents, places and destroys it.
    virtual Node* CreateSuggest() = 0;
    /// True once for each booster whose effect has finished.
    virtual bool takeFinishedBooster() = 0;

    virtual void showTargetComplete() = 0;
    /// The level is won. Saves what the win has earned so far, once, so that no way out of the level can lose it.
    virtual void keepWin() = 0;
    virtual void showBuyMorePanel(int noMoreType) = 0;
    /// Closes the continue offer unanswered: play goes on without it.
    virtual void withdrawBuyMorePanel() = 0;
    virtual void showWinOrLose(bool playwon, std::int64_t score) = 0;

    std::vector<GoalSlot> typeList;
    int typeCurrentCount = 0;  ///< Goal items collected so far; fills the star bar.
    int typeTotalCount = 0;
    Ref<Node> TargetBackGroup;  ///< The parent of goal sprites in flight.
};

}  // namespace crumb
