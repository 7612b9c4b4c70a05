#include "sound/fx_toggle.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "player_data/commondata.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

template <class T>
T* findOn(std::string_view nodeName) {
    const Node* node = world().find(nodeName);
    return node ? node->get<T>() : nullptr;
}

}  // namespace

void FXToggle::initMe() {
    audioPlayer_ = findOn<AudioPlayer>("GameManagerPanel");
    std::ranges::transform(kButtonNames, buttons_.begin(), [this](const char* name) { return node().find(name); });
    const bool lacksAButton = std::ranges::any_of(buttons_, [](const Ref<Node>& button) { return !button; });
    if (!audioPlayer_) logError("Cannot find game manager script! revise the FXtoggle script!");
    if (lacksAButton) logError("You changed the \"Sound Button\" game object! revise the FXtoggle script!");
    broken_ = !audioPlayer_ || lacksAButton;
    setDefaultOptions();
}

void FXToggle::setDefaultOptions() {
    if (broken_) return;
    const bool hasMusic = !audioPlayer_->bgm.empty();
    show(soundButtonType::FX_ON, audioPlayer_->enableSoundFX);
    show(soundButtonType::FX_OFF, !audioPlayer_->enableSoundFX);
    show(soundButtonType::MUSIC_ON, hasMusic && musicIsOn());
    show(soundButtonType::MUSIC_OFF, hasMusic && !musicIsOn());
}

bool FXToggle::musicIsOn() const {
    // A pause holds the music back and gives it back on resuming as the saved switch says, which the pause panel
    // shows: this button says the same meanwhile.
    if (Commondata::pause) return playerData().MusicState();
    // With the saved switch off the music stays silent though this scene's switch is on, and a tap starts it.
    const bool willPlay = audioPlayer_->enableMusic && playerData().MusicState();
    return willPlay || (audioPlayer_->bgmPlayer && audioPlayer_->bgmPlayer->isPlaying());
}

void FXToggle::slaveClick(soundButtonType IamA) {
    if (broken_) return;
    const bool switchesOn = IamA == soundButtonType::FX_OFF || IamA == soundButtonType::MUSIC_OFF;
    const bool music = IamA == soundButtonType::MUSIC_ON || IamA == soundButtonType::MUSIC_OFF;
    show(music ? soundButtonType::MUSIC_ON : soundButtonType::FX_ON, switchesOn);
    show(music ? soundButtonType::MUSIC_OFF : soundButtonType::FX_OFF, !switchesOn);
    if (music) {
        audioPlayer_->toggleBGM();
    } else {
        audioPlayer_->enableSoundFX = switchesOn;
    }
}

void FXToggle::show(soundButtonType button, bool shown) {
    buttons_.at(static_cast<std::size_t>(button))->setActive(shown);
}

void FXTracker::onCreate() {
    toggle_ = findOn<FXToggle>("Sound Buttons");
    if (!toggle_) logError("You changed the \"Sound Button\" game object! revise the FXTracker script!");
}

void FXTracker::onPointerTap() {
    if (toggle_) toggle_->slaveClick(IamA);
}

}  // namespace crumb
