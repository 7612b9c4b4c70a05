/*
 * Tells whether the pointer is over an overlay window.
 */
#include "player_data/game_data.h"

#include "platform/input/input.h"

namespace crumb {

bool GameData::IsMouseOverScreenUI() {
    const Collider* touched = Input::colliderAt(input().pointer());
    // Climbs from the touched node through its parents, since the tag may sit on the window and
    // not on the part touched.
    for (const Node* node = touched ? &touched->node() : nullptr; node; node = node->parent()) {
        if (node->tag == kScreenUiTag) return true;
    }
    return false;
}

}  // namespace crumb
