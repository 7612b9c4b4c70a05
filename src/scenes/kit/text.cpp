/*
 * Builds text styles as plain values, gold being white with another fill, and hangs a Label in a
 * given style on a new child node.
 */
#include "scenes/kit/text.h"

#include <algorithm>
#include <cmath>

namespace crumb::kit {

TextStyle plum(float size, Vec2 box) {
    return {.size = size, .color = kPlum, .box = box};
}

TextStyle white(float size, Vec2 box) {
    // Size 26 gives 5.2, rounded to 5 and halved to 2.5. Sizes below 22.5 stay at 2, and those
    // from 37.5 at 4.
    const float outline = std::clamp(std::round(size / 5) / 2, 2.F, 4.F);
    return {.size = size, .color = Color{}, .outline = outline, .outlineColor = kPlum, .box = box};
}

TextStyle gold(float size, Vec2 box) {
    TextStyle style = white(size, box);
    style.color = kButter;
    return style;
}

TextStyle aligned(Align align, TextStyle style) {
    style.align = align;
    return style;
}

Label& label(Node& parent, std::string name, std::string text, Vec2 at, const TextStyle& style) {
    return parent.addChild(std::move(name)).at(at).add<Label>(std::move(text), style);
}

}  // namespace crumb::kit
