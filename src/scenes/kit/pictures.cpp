/*
 * Puts sprites into the tree as child nodes and assembles the small read-outs from them. All
 * images here are made by `picture`, directly or through `icon` and `strip`. A read-out has a
 * plain root node with its parts side by side beneath it, because a strip's node is scaled and
 * would distort anything hung on it. What comes back is mostly the part that changes later, the
 * filling or the label, and not the root.
 */
#include "scenes/kit/pictures.h"

#include "platform/draw/particles.h"
#include "scenes/kit/text.h"

namespace crumb::kit {

Image& picture(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
    return parent.addChild(std::move(name)).at(at).add<Image>(sprite, size);
}

Image& icon(Node& parent, std::string name, std::string_view sprite, Vec2 at, float side) {
    return picture(parent, std::move(name), sprite, at, Vec2{side});
}

Image& strip(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
    Image& image = picture(parent, std::move(name), sprite, at);
    // The image is laid out at the sprite's own height and the node shrinks or enlarges it: a
    // sprite 64 high, asked for at 200 by 32, gets the scale 0.5 and the size 400 by 64. Without a
    // sprite the scale stays 1.
    const float scale = image.sprite ? size.y / image.sprite->size.y : 1;
    image.size = size / scale;
    image.node().scaled(scale);
    return image;
}

Image& bar(Node& parent, std::string name, std::string_view filling, Vec2 at, Vec2 size) {
    Node& root = parent.addChild(std::move(name)).at(at);
    strip(root, "track", "ui/panel/track", {0, 0}, size);
    // A third of the height comes off both width and height: in a track of 200 by 24 the filling
    // is 192 by 16, with 4 points of groove all round.
    return strip(root, "fill", "ui/panel/fill_" + std::string{filling}, {0, 0}, size - size.y / 3);
}

Label& counterPill(Node& parent, std::string name, std::string_view iconSprite, Vec2 at, float width) {
    Node& root = parent.addChild(std::move(name)).at(at);
    strip(root, "pill", "ui/panel/pill", {0, 0}, {width, 32});
    icon(root, "icon", iconSprite, {10 - width / 2, 0}, 40);
    // Fits beside the icon, which juts 10 points out of the pill: at a width of 120 the icon
    // covers -70 to -30 and the text box -28 to 50.
    return label(root, "Label", "0", {11, 0}, plum(19, {width - 42, 26}));
}

Label& badge(Node& parent, std::string name, Vec2 at) {
    Node& root = parent.addChild(std::move(name)).at(at);
    strip(root, "plate", "ui/panel/badge", {0, 0}, {31, 26});
    return label(root, "Text", "0", {0, 0}, {.size = 16, .color = Color{}, .box = {26, 22}});
}

Label& ribbon(Node& parent, std::string name, std::string text, Vec2 at, float width) {
    Node& root = parent.addChild(std::move(name)).at(at);
    // The tails hang below the band, so the band's middle is above the sprite's.
    strip(root, "silk", "ui/panel/ribbon", {0, -7}, {width, 76});
    return label(root, "Label", std::move(text), {0, 1}, white(30, {width - 96, 46}));
}

Node& shine(Node& parent, Vec2 at, float side) {
    Node& root = parent.addChild("shine").at(at);
    icon(root, "rays", "ui/light/rays", {0, 0}, side);
    icon(root, "glow", "ui/light/glow", {0, 0}, side * 0.7F);
    Emitter twinkles;
    twinkles.sprites = {"ui/light/sparkle"};
    twinkles.count = 6;
    twinkles.duration = 1.8F;
    twinkles.loop = true;
    twinkles.lifetime = {0.9F};
    // The area grows with `side`, but the number and size of the twinkles do not.
    twinkles.area = Vec2{side * 0.75F};
    twinkles.size = {14, 26};
    twinkles.fadeIn = 0.3F;
    root.add<ParticleSystem>(twinkles);
    return root;
}

}  // namespace crumb::kit
