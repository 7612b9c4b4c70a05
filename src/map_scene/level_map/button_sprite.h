// A level's button on the map, and the stars under it.
#pragma once

#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "platform/motion/animator.h"
#include "sound/audio_player.h"

namespace crumb {

/// Shows the saved stars of the level that its parent is named after.
class ScoreStarFromMemory final : public Component {
public:
    const Sprite* fullStar = nullptr;
    const Sprite* emptyStar = nullptr;
    Ref<Image> stars_1, stars_2, stars_3;

    void ShowStar();

protected:
    void onStart() override { ShowStar(); }
};

class ButtonSprite final : public Component {
public:
    Ref<AudioPlayer> audioPlayer;
    Ref<Image> bg;
    Ref<Label> label;
    Ref<Node> star1, star2, star3;
    const Sprite* fullbg = nullptr;
    const Sprite* emptybg = nullptr;
    const Sprite* currentBg = nullptr;
    int thisLevelNum = 1;
    Ref<Animator> BtnAnim;
    Ref<Node> currentShine;

    void openPlayPanel();
    /// Dresses the button anew after the progress has changed under it.
    void SyncButton();

protected:
    void onStart() override;

private:
    void dress(bool lockedLooksOpen);
};

}  // namespace crumb
