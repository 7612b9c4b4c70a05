// Makes a destroy effect look like the piece it stands for. A destroyed piece is hidden at once, so the effect shows
// its likeness popping, and throws crumbs of its colour.
#pragma once

#include <span>

#include "board_engine/game_piece.h"
#include "level_screen/effects/flash.h"
#include "platform/draw/particles.h"

namespace crumb {

class PieceEcho final : public Component {
public:
    void takeAfter(const GamePiece& piece);

    Ref<Flash> likeness;
    Ref<Flash> ring;
    Ref<ParticleSystem> crumbs;    ///< Its first colour is the piece's.
    std::span<const Color> tints;  ///< By colour slot.
    Color plainTint;               ///< For a piece without a colour.
};

}  // namespace crumb
