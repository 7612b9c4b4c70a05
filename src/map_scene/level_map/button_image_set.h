// One slice of the map. Its picture and buttons are built only when the player scrolls near.
#pragma once

#include "platform/scene/pool.h"

namespace crumb {

class buttonImageSet final : public Component {
public:
    Ref<buttonImageSet> panelUp, panelDown;
    int number = 0;            ///< Hooks in view, counted up to 2.
    bool firstVisible = true;  ///< The node is still hidden.
    Template templateName;     ///< The picture. Either template may be unset.
    Template templateNameButtons;
    Ref<Node> imageTemp, buttonsTemp;
    Ref<Node> buttonParent;

    void SetImage();
    void FirstSetImage() { SetImage(); }
    void OnChildsVisible();
    void OnChildsInVisible();
};

/// Tells its slice when a box about its node comes onto the screen.
class SpriteControl final : public Component {
public:
    Ref<buttonImageSet> PanelParent;
    Vec2 size{0};

protected:
    void onUpdate() override;

private:
    bool inView_ = false;
};

}  // namespace crumb
