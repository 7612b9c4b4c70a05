// The star panel: every level that still has stars to win, on pages that are dragged sideways.
#pragma once

#include <optional>
#include <vector>

#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "platform/scene/pool.h"
#include "sound/audio_player.h"

namespace crumb {

class PanelSnow final : public Component {
public:
    Template snowLevel;  ///< A level button, with the children "Label", "snow1" and "snow2".
    Ref<Node> btnPanel;  ///< Holds the buttons, and is what is dragged.
    Template di;         ///< A page's dot.
    Ref<Node> dotRow;
    Ref<Node> dragHint;  ///< Shown when there is more than one page.
    Ref<Label> snowNum;  ///< The stars still to win.
    Ref<Node> snowMission;
    Ref<AudioPlayer> ap;

    int pages = 0;  ///< The index of the last.
    int z = 0;      ///< The page in view.
    int total = 0;
    /// A drag must go beyond these, in points, to turn the page.
    float min_x = -240;
    float max_x = 240;

    void snowPanelShow();
    void CloseLayer();
    /// `button` is named after its level.
    static void buttonClicked(const Node& button);

protected:
    void onUpdate() override;

private:
    void addLevelSprite();
    void addButton(int place, int level, int stars);
    void addDots();

    void DesktopUpdate();
    void press();
    void drag();
    void release();
    void markPage();

    std::vector<Ref<Image>> dots_;
    std::optional<Vec2> pressbeginPoint;  ///< Of the pointer, while a drag lasts.
    Vec2 beginPoint{0};                   ///< Of `btnPanel`.
};

class SnowLevelButtonSprite final : public Component {
public:
    void snowLevelBtnClk() { PanelSnow::buttonClicked(node()); }
};

}  // namespace crumb
