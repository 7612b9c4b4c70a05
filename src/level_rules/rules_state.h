// The fields of `WinningConditions` that no level file fills, by topic.
#pragma once

#include <array>
#include <vector>

#include "board_engine/board_types.h"
#include "platform/draw/label.h"
#include "platform/motion/animator.h"
#include "platform/scene/pool.h"

namespace crumb {

class Board;
class BoardPanel;

using PanelList = std::vector<BoardPanel*>;
using PieceList = std::vector<PieceRef>;

// A roaming monster's durability.
inline constexpr int kMonsterUnhurt = 3;
inline constexpr int kMonsterHurt = 2;

/// Which goals are met, as of the last status pass.
struct GoalStatus {
    bool collectedAll = false;  ///< The colours, or the bear.
    bool shadesCollect = false;
    bool treasureCollect = false;
    bool upMonsterCollectAll = false;
    bool isBossDead = false;  ///< Set by the boss itself.
    bool isChristmastreeCollect = false;
    bool isColorJellyCollect = false;
    bool isSpecialHVCollect = false;
    bool isSpecialBoomCollect = false;
    bool isSpecialRainbowCollect = false;
    bool randomMonsterCollect = false;
    bool isLollipopCollect = false;
    bool isSilverCoinCollect = false;
    bool isChocolateCollect = false;

    float totalbearlife = 0;
    bool initBearlife = true;  ///< `totalbearlife` is still to be taken.
    float timeKeeper = 0;      ///< Seconds counted by the timer.
};

/// Where things are. The kinds enter and remove their own cells and pieces.
struct BoardLists {
    // A piece can leave its list at any change to the board, so walk a copy.
    PieceList treasureList;
    PieceList upMonsterList;

    PanelList shadeList;
    PanelList ColorJellyList;
    PanelList bossPanelList;

    bool isDestroyChoc = false;  ///< Chocolate was hit in this move, so none spreads after it.

    PanelList SnowPanelList;  ///< Still covered.
    // By monster id.
    std::vector<PanelList> snowNoActiveList;  ///< Uncovered.
    std::vector<int> snowMonsterBlood;
};

/// The bodies of the creatures that span several cells.
struct Creatures {
    Ref<Node> BossPanelobj;
    // The boss's looks for the upper, middle and lower third of its blood.
    Ref<Node> BossIdleStatus;
    Ref<Node> BossSwim;
    Ref<Node> BossDead;
    Ref<Node> BloodBarobj;
    std::vector<Ref<Node>> snowMonsterObjectList;
};

/// Values of `noMoreType`: why play stopped without a win.
enum StopReason { kNoMoreMoves, kNoMoreTime, kMonsterArrived, kCountdownRanOut };

struct Ending {
    bool specialTheLeftovers = true;  ///< A win turns the seconds or moves that are left into specials.
    float secondsPerSpecial = 5;
    int movesPerSpecial = 5;
    bool popSpecialsBeforeEnd = true;  ///< A win fires the specials that are left on the board.

    bool isGameOver = false;              ///< The end sequence has begun; a continue clears it.
    bool GameOverWithOutSpecial = false;  ///< Ended by the move limit or the score: nothing is fired, no coins drop.
    int noMoreType = kNoMoreMoves;
    bool isBoardStuck = false;  ///< No reshuffle could give the board a move.
    int isBuy = 0;              ///< 0 while the level ends, 1 after a continue, 2 after a declined one.
};

/// What the scene gives the rules to work with. All but `placeholderPanel` may be left unset.
struct RulesStage {
    // Plain read-outs beside the board, each hidden in a level that it does not apply to.
    Ref<Label> timeLabel;
    Ref<Label> timeText;
    Ref<Label> movesLabel;
    Ref<Label> movesText;
    Ref<Label> treasureLabel;
    Ref<Label> treasureText;
    /// Parent of a plain display of the goal colours; it may be hidden. Without it they do not fly to their counters.
    Ref<Node> placeholderPanel;
    Template textHolder;
    std::array<Ref<Label>, kColourSlots> desc;

    Template TeasureGoalMack;
    Template BossSprite;         ///< With the children "BossPanel", "BossPanel2" and "BossPanel3".
    Template bloodbar;           ///< What `LevelScreen::showBossBlood` takes, with a `Slider`.
    Template SnowMonsterSprite;  ///< With an `Animator` that has "Applaud" and "Freedom".
    Template popEffect;          ///< Flies across the interface to a piece that a leftover move converts.
    Ref<Node> popEffectOrigin;   ///< The interface node that it sets out from.
};

}  // namespace crumb
