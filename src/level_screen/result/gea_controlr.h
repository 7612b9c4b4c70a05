// Brings the win and lose dialogs on and lights the stars that were earned.
#pragma once

#include <array>

#include "platform/scene/node.h"

namespace crumb {

class GEAControlr final : public Component {
public:
    void showWinDialog(int star);
    void showLoseDialog();
    /// Closes the pause group that the button in the bottom left corner opened.
    void hideAllGUI();

    Ref<Node> DialogWin;
    Ref<Node> DialogLose;
    std::array<Ref<Node>, 3> Star_on;
    Ref<Node> PanelBG;
    bool m_BottomLeft_IsOn = false;

private:
    Routine playStarMuisc(int time);
};

}  // namespace crumb
