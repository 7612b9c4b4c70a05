// How the level buttons of the curved map look. Each button's node is named by its level number.
#pragma once

#include "platform/assets/sprite.h"
#include "platform/scene/pool.h"

namespace crumb {

/// Switches the children "button0" (locked), "button1" (open), "text" and "Particle System 1" (the frontier's mark).
class ButtonControl final : public Component {
protected:
    void onStart() override;
};

/// On a child of the button. Stars 1 to 3 are the filled ones from the left, 4 to 6 the empty ones from the right.
class MapStarsControl final : public Component {
public:
    Ref<Node> stars_1, stars_2, stars_3, stars_4, stars_5, stars_6;
    Ref<Node> bg;

    void ShowStar();

protected:
    void onStart() override { ShowStar(); }
};

/// Gives the child "Background" of every passed level below its node the passed look.
class MapBubbtonTextureChange final : public Component {
public:
    const Sprite* button_sprite_normal = nullptr;

protected:
    void onStart() override;
};

/// Fills a map with buttons: one on each child of its node.
class LevelButtons final : public Component {
public:
    Template LevelButton;

    /// Only the first call places any.
    void RenameButtons();

private:
    int b = 0;
};

}  // namespace crumb
