// The three guides that each point out one of the map's reward panels, once.
#pragma once

#include "platform/draw/label.h"
#include "platform/scene/node.h"
#include "sound/audio_player.h"

namespace crumb {

/// Its node holds "Panel/SpriteLabelBg/SpriteMan" and a background for each guide, and is shown when the map starts.
class LevelScenGuideManager final : public Component {
public:
    static constexpr int kNone = -1;

    Ref<Label> label;
    int current_tag = kNone;  ///< 0 lucky spin, 1 star milestones, 2 cookie missions.

    void TrigerGuideLayer();
    void closeGuideLayer();

protected:
    void onStart() override;

private:
    Routine levelGuideUpdate();
};

/// Shows the popup of the spin, the milestones or the missions, which also ends a guide.
void openRewardPanel(Node& popup, AudioPlayer& audio);

}  // namespace crumb
