// The daily-reward popup and its seven tiles.
#pragma once

#include "platform/scene/node.h"
#include "sound/audio_player.h"

namespace crumb {

class PanelDailyReward final : public Component {
public:
    Ref<Node> rewardBtn;
    Ref<Node> rewardSprite;  ///< The parent of the tiles, which are named "1" to "7".
    Ref<Node> checkBox;
    Ref<Node> CkbSprite;
    Ref<Node> Notifi;
    Ref<Node> particleDailyReward;
    Ref<AudioPlayer> ap;

    void Reward();
    void CLoseLayer();
    void ReNotification();

protected:
    void onEnable() override;
    void onStart() override;

private:
    Node* tile(int day) const { return rewardSprite->find(std::to_string(day)); }
};

/// A day's tile: plain while it lies ahead, lit when it is today's, lit and ticked once claimed.
class RewardSpriteChange final : public Component {
public:
    Ref<Node> select;

protected:
    void onCreate() override;
};

}  // namespace crumb
