/*
 * Draws sprites, partly filled bars and plain boxes, and tells painting when their public fields
 * have changed since the last look.
 */
#include "platform/draw/image.h"

#include <utility>

#include "platform/draw/painter.h"

namespace crumb {

void Image::setSprite(std::string_view spriteName) {
    sprite = spriteName.empty() ? nullptr : findSprite(spriteName);
}

const std::string& Image::spriteName() const {
    // Static, since the result is a reference that must outlive the call.
    static const std::string kNone;
    return sprite ? sprite->name : kNone;
}

void Image::onDraw(Painter& painter) const {
    if (!sprite || fill <= 0) return;
    if (fill >= 1) return painter.sprite(*sprite, offset, shownSize(), color);
    Rect part = Rect::around(offset, shownSize());
    const int axis = fillsUpwards ? 1 : 0;
    // At a width of 100 around 0, a fill of 0.25 shows -50 to -25; the sprite is cut there, not
    // squeezed.
    part.max[axis] = glm::mix(part.min[axis], part.max[axis], fill);
    painter.spritePart(*sprite, offset, shownSize(), color, part);
}

bool Image::lookChanged() {
    const Look now{sprite, size, offset, color, fill, fillsUpwards};
    return std::exchange(seen_, now) != now;
}

void ColorBox::onDraw(Painter& painter) const {
    painter.rect(Rect::around({}, size), color);
}

bool ColorBox::lookChanged() {
    const bool changed = seenSize_ != size || seenColor_ != color;
    seenSize_ = size;
    seenColor_ = color;
    return changed;
}

}  // namespace crumb
