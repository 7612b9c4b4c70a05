// Sprites placed in one line, and the small read-outs that are made of them.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/image.h"
#include "platform/draw/label.h"

namespace crumb::kit {

/// At the sprite's own size unless one is given. Also for the nine-slices "ui/panel/{inset,card,slot,bubble}".
Image& picture(Node& parent, std::string name, std::string_view sprite, Vec2 at = Vec2{0}, Vec2 size = Vec2{0});
/// A square sprite: everything in "ui/icon", "ui/glyph" and "ui/booster".
Image& icon(Node& parent, std::string name, std::string_view sprite, Vec2 at, float side);
/// A sprite that stretches only sideways (pill, ribbon, track, badge), at any height. Its node is scaled so that the
/// ends keep their shape: give it no children.
Image& strip(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size);

/// A groove with a filling "gold", "green" or "pink". Returns the filling, whose `fill` is the share shown.
Image& bar(Node& parent, std::string name, std::string_view filling, Vec2 at, Vec2 size);
/// A cream pill with an icon on its left end and a child "Label", which is returned.
Label& counterPill(Node& parent, std::string name, std::string_view iconSprite, Vec2 at, float width);
/// A small red count for the corner of a button, with a child "Text", which is returned.
Label& badge(Node& parent, std::string name, Vec2 at);
/// A title ribbon with a child "Label", which is returned.
Label& ribbon(Node& parent, std::string name, std::string text, Vec2 at, float width);
/// Rays, a glow and twinkles to stand behind a prize.
Node& shine(Node& parent, Vec2 at, float side);

}  // namespace crumb::kit
