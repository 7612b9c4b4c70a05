// The star milestones: sixteen rewards for the stars of all levels, shown and paid one after another.
#pragma once

#include "map_scene/rewards/down_panel_manager.h"
#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "player_data/snow_mission_game_data.h"

namespace crumb {

/// The first that has not been paid; `SnowMissionGameData::kCount` once all have.
int nextMilestone();

/// Shows the star total on the label beside it.
class SnowNumber final : public Component {
public:
    static int getSnowNumber();

protected:
    void onStart() override { node().get<Label>()->setNumber(getSnowNumber()); }
};

class PanelSnowMission final : public Component {
public:
    static constexpr const char* collectStr = "You will be rewarded by collecting";
    static constexpr const char* rewardStr = "Enjoy the reward for collecting";

    Ref<Label> snowBarNumber;
    Ref<Node> CollectBtn, RewardBtn;
    Ref<Label> textlbl;
    Ref<Node> SnowSprite;  ///< The reward, in its children "Sprite" and "Label".
    Ref<Label> num;        ///< The stars needed.
    Ref<Image> progress;
    Ref<Node> particleSnow;   ///< Greets a new reward.
    Ref<Node> particleSnow1;  ///< Celebrates a paid one.
    Ref<Node> shieldLayer;
    Ref<DownPanelManager> downManage;
    Ref<AudioPlayer> ap;

    void SnowPanelShow();
    void CLoseLayer();
    void rewardBtnClick();

protected:
    /// However the popup goes, by the back key, under a play popup or with the scene, its shield and its banner go
    /// with it. The popup may be hidden in the middle of a payment.
    void onDisable() override;

private:
    void showSprite();
    void showMilestone(int milestone);
    void showAllCollected();
    void showReward(std::string_view sprite, std::string count);
    void Getreward();
    void endEffects();
};

}  // namespace crumb
