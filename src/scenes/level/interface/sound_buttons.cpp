// Two small switches beside the level's number, for the effects and the music of this level only.

#include "scenes/level/interface/parts.h"
#include "sound/fx_toggle.h"

namespace crumb {
namespace {

constexpr float kDiameter = 44;

struct SoundButtonLook {
    const char* glyph;
    kit::Glaze glaze;
    float x;
};

/// In the order of `soundButtonType`. Each pair shares a place, as only one of it shows: on either side of the level's
/// number, clear of the time on the left and the coins on the right.
constexpr std::array<SoundButtonLook, 4> kSoundButtonLooks{{
    {"sound", kit::Glaze::Blue, -92},
    {"sound_off", kit::Glaze::Grey, -92},
    {"music", kit::Glaze::Blue, 90},
    {"music_off", kit::Glaze::Grey, 90},
}};

}  // namespace

void buildSoundButtons(LevelScene& scene, GameUIManager& /*gum*/) {
    Node& buttons = scene.ui.addChild("Sound Buttons").at(0, -306);
    for (std::size_t i = 0; i < kSoundButtonLooks.size(); ++i) {
        const auto& [glyph, glaze, x] = kSoundButtonLooks.at(i);
        Node& button = kit::iconButton(buttons, glyph, glaze, {x, 0}, kDiameter, {});
        button.name = FXToggle::kButtonNames.at(i);
        button.add<FXTracker>(static_cast<soundButtonType>(i));
    }
    buttons.add<FXToggle>();
}

}  // namespace crumb
