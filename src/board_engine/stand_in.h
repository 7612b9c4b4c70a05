// A stand-in moves in place of a piece's or a layer's own object, which stays with its cell.
#pragma once

#include "platform/draw/label.h"

namespace crumb {

/// Finishes an object that was made from the original's template, so that it passes for it.
inline void makeLookAlike(Node& standIn, Node& original) {
    standIn.localScale = original.localScale;
    standIn.sortingOrder = original.sortingOrder;
    // A countdown piece keeps its number in a label.
    const auto* count = original.getInChildren<Label>();
    if (auto* copy = standIn.getInChildren<Label>(); copy && count) copy->text = count->text;
}

}  // namespace crumb
