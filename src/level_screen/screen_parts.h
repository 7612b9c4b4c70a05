// What the scene gives `GameUIManager` to work with, by topic.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "platform/scene/pool.h"

namespace crumb {

class AnimationConterol;
class BearAnimationControl;
class GameWinAddCoinSkill;
class RewardProperty;

/// Sprite names. Flying goal items find their slot by them, so none may contain another.
struct GoalSkins {
    std::vector<std::string> normalpiece_skin;
    std::vector<std::string> Treasure_skin;
    std::vector<std::string> upMonster_skin;
    std::string randomMonster_skin;
    std::string shade_skin;
    std::string boss_skin;
    std::string lollipop_skin;
    std::string Christmastree_skin;
    std::string colorJelly_skin;
    std::string specialHV_skin;
    std::string specialBoom_skin;
    std::string specialRainbow_skin;
    std::string silverCoin_skin;
    std::string chocolate_skin;
};

/// A slot's child: plain for the first slot, and numbered for the others ("count", "count 1", "count 2").
inline std::string slotChildName(const std::string& name, int slot) {
    return slot == 0 ? name : name + " " + std::to_string(slot);
}

struct Readouts {
    /// Element k holds k + 1 slots: each an icon with the numbered children "count" and "enough".
    std::vector<Ref<Node>> topTargetGroup;
    Ref<Label> moveleftLable;  ///< Its child "bushu" is a highlight.
    Ref<Label> timeleftLable;
    Ref<Label> ScoreLable;
    Ref<Label> CoinNumLabel;
    Ref<Label> combotxt;
    Ref<Node> LevelLabel;
    Ref<Label> LevelNum;
    Ref<Image> FillBar;
    std::array<Ref<Node>, 3> star_on;
    Ref<Node> zuihouFive;  ///< The last-five-moves warning.
    Ref<Node> targetCompleted;
    // By booster tag - 1: the count with its child "Text", and the price that stands in for a count of 0.
    std::array<Ref<Node>, 5> PropertyText_num;
    std::array<Ref<Node>, 5> PropertyCoin;
    Template suggest_panel;
};

struct ContinueOffer {
    Ref<Node> buyMorePanel;
    Ref<Label> LoseTypePanelTitle;
    Ref<Node> CoinButton;
    Ref<Node> VideoButton;
    Ref<Node> NoMoreCoin;
    Ref<Node> PanelAds;
};

struct ResultPanels {
    // The second child of each has a "ButtonGroup", hidden until the advertisement is over.
    Ref<Node> GameWinPanel;
    Ref<Node> GameLosePanel;
    Ref<Label> currentScore;
    Ref<Label> WinPanel_LevelNum;
    Ref<Label> LosePanel_LevelNum;
    Ref<RewardProperty> Panelrew;
    Ref<GameWinAddCoinSkill> winCoins;
};

/// Two nodes of which one shows: the first while something is on, the second while it is off.
struct Toggle {
    Ref<Node> whileOn;
    Ref<Node> whileOff;

    void show(bool on) const {
        whileOn->setActive(on);
        whileOff->setActive(!on);
    }
};

struct PauseControls {
    Ref<Node> PausePanel;
    Ref<Node> PanelBG;
    Ref<Node> ExitGamePanel;
    Toggle PauseButtons;  ///< On while the game runs.
    Toggle BGMButtons;
    Toggle SoundButtons;
};

struct Figures {
    Ref<AnimationConterol> ac;
    Ref<BearAnimationControl> bac;
    Ref<Node> attack_left;  ///< Its child "Label" counts the moves to the bear's next attack.
    Ref<Image> bearlife;
    Template BearAttackEffect;
    Ref<Node> BearPos;  ///< On the interface; the thrown effect becomes its child.
    std::vector<Ref<Node>> whiteBG;
};

}  // namespace crumb
