/*
 * Builds the glazed buttons from a touch area, a face and lettering or an icon. Every button
 * passes through `touchable`, which names the node after its handler and puts the Button on it;
 * the pictures are children added afterwards. Sizes inside a button are shares of its height or
 * diameter, so it keeps its proportions at any size.
 */
#include "scenes/kit/buttons.h"

#include <array>

#include "scenes/kit/pictures.h"
#include "scenes/kit/text.h"

namespace crumb::kit {
namespace {

constexpr float kSmallestTouch = 44;
/// A button's lip and shadow lie below its face, whose middle is this share of the height above the sprite's.
constexpr float kFaceLift = 0.06F;

std::string glazeName(Glaze glaze) {
    // In the order of Glaze. A glaze added there without a name here makes `at` throw.
    static constexpr std::array kNames{"green", "pink", "blue", "gold", "purple", "grey"};
    return kNames.at(static_cast<std::size_t>(glaze));
}

Node& touchable(Node& parent, Vec2 at, Vec2 size, Handler onTap) {
    // The name is read before the handler is moved away on the next line.
    Node& button = parent.addChild(onTap.name).at(at);
    // Only the touch area grows to 44 points a side, not the face: a button of 30 by 60 is touched
    // on 44 by 60.
    button.add<Button>(glm::max(size, Vec2{kSmallestTouch}), std::move(onTap));
    return button;
}

Node& pill(Node& parent, Glaze glaze, Vec2 at, Vec2 size, Handler onTap) {
    Node& button = touchable(parent, at, size, std::move(onTap));
    strip(button, "face", "ui/button/" + glazeName(glaze), {0, 0}, size);
    return button;
}

/// Lettering for a pill whose left `indent` points are taken.
void caption(Node& button, std::string text, Vec2 size, float indent) {
    // A pill of 200 by 64 without an icon gets a box of about 171 by 42 and letters of 27 points.
    const Vec2 box{size.x - indent - size.y * 0.45F, size.y * 0.66F};
    label(button, "Label", std::move(text), {indent / 2, size.y * kFaceLift}, white(size.y * 0.42F, box));
}

Handler switching(std::string name, Node& node, bool shown) {
    return handler(std::move(name), node, &Node::setActive, shown);
}

}  // namespace

Node& textButton(Node& parent, std::string text, Glaze glaze, Vec2 at, Vec2 size, Handler onTap) {
    Node& button = pill(parent, glaze, at, size, std::move(onTap));
    caption(button, std::move(text), size, 0);
    return button;
}

Node& iconTextButton(Node& parent, std::string_view iconSprite, std::string text, Glaze glaze, Vec2 at, Vec2 size,
                     Handler onTap) {
    Node& button = pill(parent, glaze, at, size, std::move(onTap));
    const float side = size.y * 0.6F;
    icon(button, "icon", iconSprite, {size.y * 0.56F - size.x / 2, size.y * kFaceLift}, side);
    // The icon's side is the indent: the text box narrows by all of it and moves right by half, so
    // its right edge stays where it was.
    caption(button, std::move(text), size, side);
    return button;
}

Node& iconButton(Node& parent, std::string_view glyph, Glaze glaze, Vec2 at, float diameter, Handler onTap) {
    Node& button = pictureButton(parent, "ui/round/" + glazeName(glaze), at, Vec2{diameter}, std::move(onTap));
    icon(button, "icon", "ui/glyph/" + std::string{glyph}, {0, diameter * 0.045F}, diameter * 0.66F);
    return button;
}

Node& pictureButton(Node& parent, std::string_view sprite, Vec2 at, Vec2 size, Handler onTap) {
    Node& button = touchable(parent, at, size, std::move(onTap));
    picture(button, "face", sprite, {0, 0}, size);
    return button;
}

Handler showing(Node& node) {
    // The name is put together now, so the node needs its final name before this is called.
    return switching("Show " + node.name, node, true);
}

Handler hiding(Node& node) {
    return switching("Hide " + node.name, node, false);
}

}  // namespace crumb::kit
