// The start menu: what happens when the game opens, the menu's buttons, and its back key.
#pragma once

#include <string>

#include "platform/draw/image.h"
#include "sound/audio_player.h"

namespace crumb {

class MainButton final : public Component {
public:
    Ref<Image> soundbutton;
    Ref<Image> musicbutton;
    Ref<Node> MainPanel;
    Ref<Node> ExitPanel;  ///< Carries an `ExitRandomAnimation`.
    Ref<Node> MorePanel;  ///< Carries an `Animator`.
    Ref<AudioPlayer> ap;
    /// The back key has been taken, and is ignored until a menu action frees it.
    bool PressEscape = false;

    void PlayButton();
    void RoomPlayButton();
    void Back_MainPanel();
    /// On the way back from the pet pages, where the back key blocks itself.
    void resumePlayPage();

    void MusicButton();
    void SoundButton();

    void MoreButton();
    void Back_MorePanel();
    void RatingButton();
    void FBButton();
    void GooglePlusShare() {}
    void CleanAllData();
    void OpenUrl(const std::string& url);

    void Exit_game();
    void ExitNo();
    void QuitGame();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    void showSwitches();
    Routine LoadLevelScene();
    Routine LaterClose();

    RoutineHandle closingExitPanel_;
};

}  // namespace crumb
