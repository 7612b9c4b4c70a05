#include "level_screen/effects/piece_echo.h"

#include "board_engine/game_manager.h"
#include "platform/draw/image.h"

namespace crumb {
namespace {

/// A skin that moves has its picture on its child "body".
const Sprite* pictureOfPiece(const Node& object) {
    const Node* body = object.find("body");
    const Image* image = (body ? *body : object).get<Image>();
    return image ? image->sprite : nullptr;
}

}  // namespace

void PieceEcho::takeAfter(const GamePiece& piece) {
    // The pieces that have no colour are also those whose objects are gone by now.
    const Node* object = piece.thisPiece.get();
    const Color tint = object ? tints[static_cast<size_t>(piece.slotNum) % tints.size()] : plainTint;
    crumbs->emitter.colors.front() = tint;
    ring->setColor(tint);

    // A piece that a colour bomb has drawn in must not flicker back onto its cell.
    const bool isHere = object && glm::distance(Vec2{object->position()}, Vec2{node().position()}) < gm().size * 0.9F;
    likeness->setSprite(isHere ? pictureOfPiece(*object) : nullptr);
}

}  // namespace crumb
