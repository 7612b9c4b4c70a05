/*
 * Builds a slice's picture and buttons from templates as a SpriteControl box enters the screen,
 * along with the slices above and below.
 */
#include "map_scene/level_map/button_image_set.h"

#include "platform/draw/painter.h"

namespace crumb {

void buttonImageSet::SetImage() {
    // Builds only what is missing, so neighbours may call this repeatedly.
    if (!imageTemp && templateName) imageTemp = templateName.instantiate(node());
    if (!buttonsTemp && templateNameButtons) buttonsTemp = templateNameButtons.instantiate(*buttonParent);
    if (firstVisible) {
        firstVisible = false;
        node().setActive(true);
    }
}

void buttonImageSet::OnChildsVisible() {
    // Goes from 0 to 1, then to 2, and stays there.
    number = number <= 0 ? 1 : 2;
    if (panelUp) panelUp->SetImage();
    if (panelDown) panelDown->SetImage();
    SetImage();
}

void buttonImageSet::OnChildsInVisible() {
    // From 2 the first call keeps the slice; the second destroys it.
    if (--number > 0) return;
    number = 0;
    if (imageTemp) imageTemp->destroy();
    if (buttonsTemp) buttonsTemp->destroy();
}

void SpriteControl::onUpdate() {
    const Transform screen = Placement::from(node()).screen;
    const bool inView = Rect::around(Vec2{screen.position}, size * Vec2{screen.scale}).overlaps(kWholeScreen);
    // Fires on entering only, not on each frame in view.
    if (inView && !inView_) PanelParent->OnChildsVisible();
    inView_ = inView;
}

}  // namespace crumb
