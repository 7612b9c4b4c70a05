/*
 * Plays "click" on a press that hits the animal, and "idle" again once no clip is running.
 */
#include "level_screen/characters/tappable_animals.h"

#include "platform/input/input.h"

namespace crumb {

void TappableAnimal::onUpdate() {
    if (input().pointerWentDown()) {
        if (isUnderPointer()) animator_->play("click");
    } else if (!animator_->isPlaying()) {
        animator_->play("idle");
    }
}

bool TappableAnimal::isUnderPointer() const {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const auto hit = rayCast(camera->screenPointToRay(input().pointer()));
    // Matched by node name, so the collider must sit on a node named like this one.
    return hit && hit->collider->node().name == node().name;
}

}  // namespace crumb
