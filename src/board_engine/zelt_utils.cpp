/*
 * Makes, gives back and sizes the objects on the board. `spawn` and `release` each ask
 * `isPooling`, so the level's pooling flag must stay the same between the two calls, and both need
 * the same pool name. The scaling functions read the cell size from `gm` and need a running level.
 */
#include "board_engine/zelt_utils.h"

#include <algorithm>

#include "board_engine/game_manager.h"
#include "platform/core/log.h"
#include "platform/draw/image.h"
#include "platform/input/collider.h"
#include "platform/scene/world.h"

namespace crumb {

bool ZeltUtils::isPooling() {
    return gm && gm->usingObjectPool;
}

Node& ZeltUtils::spawn(std::string_view pool, const Template& from, Node& parent) {
    return isPooling() ? Pool::named(pool).spawn(from, parent) : from.instantiate(parent);
}

Node& ZeltUtils::spawn(std::string_view pool, const Template& from, Vec3 position) {
    return isPooling() ? Pool::named(pool).spawn(from, position) : from.instantiate(world().scene(), position);
}

void ZeltUtils::release(std::string_view pool, Ref<Node> object) {
    if (!object) return;
    if (isPooling()) {
        Pool::named(pool).despawn(*object);
    } else {
        object->destroy();
    }
}

Vec2 ZeltUtils::findObjectBounds(Node& object) {
    const Image* image = object.getInChildren<Image>();
    if (!image) {
        logError("Your prefab{}needs a mesh to scale!!!", object.name);
        return Vec2{0};
    }
    Vec2 bounds = image->shownSize();
    // Multiplies the scales from the picture's node up to and including the object, and leaves out
    // those of its parents.
    for (const Node* node = &image->node(); node != object.parent(); node = node->parent()) {
        bounds *= Vec2{node->localScale};
    }
    return glm::abs(bounds);
}

void ZeltUtils::autoScaleRatio(Node& object, float ratio) {
    // The bounds include the object's own scale, so without this reset a second call would measure
    // the result of the first.
    object.localScale = Vec3{1};
    const Vec2 bounds = findObjectBounds(object);
    // The tiny floor prevents a division by zero when there is no picture.
    const float side = std::max({bounds.x, bounds.y, 1e-7F});
    // With size 1, spacing 10, ratio 1 and a side of 2, the scale is 0.45 and the longer side
    // shows as 0.9.
    object.localScale = Vec3{gm->size * (1 - gm->spacingPercentage / 100) * ratio / side};
    if (auto* collider = object.get<Collider>()) {
        collider->size = Vec2{side};
        collider->centre = Vec2{0};
    }
}

void ZeltUtils::autoScalePadded(Node& object) {
    autoScaleRatio(object, gm->boxPadding);
}

void ZeltUtils::fitToCell(Node& object) {
    if (gm->isHexagon()) {
        autoScaleHexagon(object);
    } else {
        autoScale(object);
    }
}

AudioPlayer& sounds() {
    return *gm().audioScript;
}

BoardEffects& effects() {
    return *gm().animScript;
}

LevelScreen& screen() {
    return *gm().gum;
}

}  // namespace crumb
