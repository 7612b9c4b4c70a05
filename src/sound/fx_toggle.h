// Two pairs of buttons that mute the level's effects and music for this scene only; the saved switches stay.
#pragma once

#include <array>

#include "platform/scene/node.h"
#include "sound/audio_player.h"

namespace crumb {

/// Each button is named after the state in which it shows.
enum class soundButtonType { FX_ON, FX_OFF, MUSIC_ON, MUSIC_OFF };

/// On the node "Sound Buttons".
class FXToggle final : public Component {
public:
    /// Its children, in the order of `soundButtonType`.
    static constexpr std::array<const char*, 4> kButtonNames{"FX Button on", "FX Button off", "Music Button on",
                                                             "Music Button off"};

    void initMe();
    void setDefaultOptions();
    void slaveClick(soundButtonType IamA);

protected:
    void onCreate() override { initMe(); }
    /// The pause panel switches the same things, so the buttons follow whatever changed them.
    void onUpdate() override { setDefaultOptions(); }

private:
    void show(soundButtonType button, bool shown);
    /// Playing, or about to be.
    bool musicIsOn() const;

    Ref<AudioPlayer> audioPlayer_;
    std::array<Ref<Node>, kButtonNames.size()> buttons_;
    bool broken_ = false;
};

/// Beside the collider of each of the four buttons.
class FXTracker final : public Component {
public:
    explicit FXTracker(soundButtonType button) : IamA(button) {}

    soundButtonType IamA;

protected:
    void onCreate() override;
    void onPointerTap() override;

private:
    Ref<FXToggle> toggle_;
};

}  // namespace crumb
