// Turn touches on the board's objects into swaps and taps.
#pragma once

#include "board_engine/board_types.h"
#include "platform/scene/component.h"

namespace crumb {

/// On every piece's object. The player drags a piece onto a neighbour, or taps two neighbours in turn.
class PieceTracker final : public Component {
public:
    Cell arrayRef;

private:
    void onPointerDown() override;
    void onPointerEnter() override;
    void onPointerUp() override;
    void onPointerTap() override;
    void showMarker() const;
};

/// On a cell's tile and on its top layer's object.
class PanelTracker final : public Component {
public:
    Cell arrayRef;

private:
    void onEnable() override;
    void onPointerTap() override;
};

}  // namespace crumb
