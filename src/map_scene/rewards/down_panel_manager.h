// The map's bottom bar: the badges that say a reward is waiting, and the drawer on its left end.
#pragma once

#include "platform/scene/node.h"
#include "sound/audio_player.h"

namespace crumb {

class DownPanelManager final : public Component {
public:
    Ref<Node> LuckySpinLbl;
    Ref<Node> SnowLbl, CookieLbl;  ///< Each shows its count in a child "Label".
    Ref<AudioPlayer> ap;

    void setLuckySpinLblText();
    void setSnowLblText();
    void setCookieLblText();
    void backLoadingScene();

protected:
    void onStart() override;

private:
    static Routine loadBackScene();
};

/// Slides a group of buttons in from the left edge, and out again.
class GEAControlrLevel final : public Component {
public:
    Ref<Node> PauseButtons;  ///< Built where it stands when it is in.
    Ref<AudioPlayer> audioPlayer;
    bool m_BottomLeft_IsOn = false;

    void ToggleBottomLeft();
    void hideAllGUI();

protected:
    void onCreate() override;

private:
    void slide(bool in);

    Vec3 inPlace_{0};
};

}  // namespace crumb
