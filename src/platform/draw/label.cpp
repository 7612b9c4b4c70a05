/*
 * Paints a label's text and reports changes to it or its style.
 */
#include "platform/draw/label.h"

#include <charconv>

#include "platform/draw/painter.h"

namespace crumb {

long long Label::number() const {
    long long shown = 0;
    // Stops at the first character that is no digit, so "12/30" gives 12; an overflow leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return shown;
}

void Label::onDraw(Painter& painter) const {
    if (!text.empty()) painter.text(text, style);
}

bool Label::lookChanged() {
    if (text == seenText_ && style == seenStyle_) return false;
    seenText_ = text;
    seenStyle_ = style;
    return true;
}

}  // namespace crumb
