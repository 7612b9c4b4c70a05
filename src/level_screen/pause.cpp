#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/game_ui_manager.h"
#include "level_screen/result/result_save.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "player_data/commondata.h"
#include "player_data/game_data_manager.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {
namespace {

constexpr int kFrameRate = 45;
constexpr int kBackgroundFrameRate = 1;

/// A sound's cooldown runs on the game clock, so during a pause it would never end.
void click(AudioPlayer::customAudio& sound) {
    sound.play();
    sound.coolDown(0);
}

}  // namespace

void GameUIManager::onUpdate() {
    if (input().backPressed() && gm().gameState() == GameState::GameActive) showPausePanel();
    // A level starts on its own, and a continue or a pet's moves bring it back, while the window may be minimised.
    pauseIfMinimised();
}

void GameUIManager::onApplicationPause(bool paused) {
    minimised_ = paused;
    if (!paused) gameTime().targetFrameRate = kFrameRate;
    pauseIfMinimised();
}

void GameUIManager::pauseIfMinimised() {
    if (!minimised_ || gm().gameState() != GameState::GameActive) return;
    gameTime().targetFrameRate = kBackgroundFrameRate;
    showPausePanel();
}

void GameUIManager::setPaused(bool paused) {
    gameTime().scale = paused ? 0 : 1;
    Commondata::pause = paused;
    if (ZeltUtils::gm) gm().setHold(InputHold::Pause, paused);
}

void GameUIManager::showPausePanel() {
    if (gm().gameState() == GameState::GameOver || PausePanel->activeSelf()) return;
    setPaused(true);
    PausePanel->setActive(true);
    PanelBG->setActive(true);
    changePauseButtons();
    ads().ShowBannerAds();
    if (effectRandom().range(0, 2) == 0) ads().ShowInterstitialAds();
    click(sounds().button_click_ok);
    silenceMusic();
}

void GameUIManager::hidePausePanel() {
    if (!PausePanel->activeSelf()) return;
    setPaused(false);
    PausePanel->setActive(false);
    PanelBG->setActive(false);
    changePauseButtons();
    ads().HideBannerAds();
    click(sounds().button_click_ok);
    if (playerData().data.isMusicOn) {
        sounds().bgmPlayer->play();
        sounds().enableMusic = true;
    }
}

void GameUIManager::ExitGame() {
    sounds().button_click_ok.play();
    setPaused(false);
    ads().HideBannerAds();
    // Goals met since the status loop last looked are a win all the same.
    wc().refreshStatus();
    if (!winKept_) subtractHeart();
    // Even after a first win, as when its panel is closed.
    Commondata::isMoved = false;
    world().loadScene("map");
}

void GameUIManager::ExitPanelClose() {
    ExitGamePanel->setActive(false);
    hidePausePanel();
}

void GameUIManager::changePauseButtons() {
    PauseButtons.show(gameTime().scale != 0);
}

void GameUIManager::initSoundAndMusicButton() {
    BGMButtons.show(playerData().data.isMusicOn);
    SoundButtons.show(playerData().data.isSoundOn);
}

void GameUIManager::ToggleBGMOnClick() {
    const bool on = !playerData().data.isMusicOn;
    BGMButtons.show(on);
    sounds().toggleBGM();
    playerData().ChangeMusicState(on);
    click(sounds().button_click_select);
    // Whatever the new setting, the music waits for the pause panel to close.
    silenceMusic();
}

void GameUIManager::ToggleSoundOnClick() {
    click(sounds().button_click_select);
    const bool on = !playerData().data.isSoundOn;
    SoundButtons.show(on);
    sounds().enableSoundFX = on;
    playerData().ChangeSoundState(on);
}

void GameUIManager::silenceMusic() {
    sounds().bgmPlayer->pause();
    sounds().enableMusic = false;
}

}  // namespace crumb
