/*
 * Looks up a button by name and answers the pointer: a press sets the node's draw scale, a tap
 * runs the handler.
 */
#include "platform/widgets/button.h"

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace crumb {

Button* Button::findTappable(std::string_view name) {
    Button* found = nullptr;
    world().root().forEach([&](const Node& node) {
        auto* button = found || !node.active() ? nullptr : dynamic_cast<Button*>(node.collider());
        if (!button || !button->interactable || (button->onTap.name != name && node.name != name)) return;
        // A match that lies under another collider is passed over, and the search goes on for a
        // later one that can be reached.
        if (Input::colliderAt(button->screenCentre()) == button) found = button;
    });
    return found;
}

void Button::onPointerDown() {
    if (interactable) node().drawScale = pressedScale;
}

void Button::onPointerTap() {
    // A copy: the handler may give the button another.
    if (const auto call = onTap.call; interactable && call) call();
}

}  // namespace crumb
