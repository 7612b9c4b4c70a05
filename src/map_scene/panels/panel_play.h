// The popup that shows the chosen level and starts it.
#pragma once

#include "platform/draw/label.h"
#include "platform/motion/animator.h"
#include "sound/audio_player.h"

namespace crumb {

/// Three marks, of which as many show as the chosen level has stars.
struct StarMarks {
    Ref<Node> stars_1, stars_2, stars_3;

    void showStarsOfChosenLevel() const;
};

class PanelPlay final : public Component, public StarMarks {
public:
    Ref<Label> LevelNumber;
    Ref<Animator> bg2;
    Ref<AudioPlayer> audioPlayer;

    void setPanelLevelNum();
    void setPlayPanelStars() { showStarsOfChosenLevel(); }
    void PlayMoveIn();
    void PlayMoveOut();

    void CLoseLayer();
    void PlayGame();
    void ShareButton();

private:
    Routine leave(std::function<void()> then);

    RoutineHandle leaving_;
};

/// Keeps its marks in step with the chosen level.
class StarsManager final : public Component, public StarMarks {
protected:
    void onUpdate() override;
};

/// Opens "UI Root"/"PanelPlay" for the chosen level. Set `Commondata::isGotoPlayPanel` first, to have its goals shown.
void showPlayPopup();
/// Opens "UI Root"/"PanelHeart".
void showLivesPanel();

}  // namespace crumb
