// The game's lettering: plum on cream, or white or gold with a plum outline on anything else.
#pragma once

#include <string>

#include "platform/draw/label.h"

namespace crumb::kit {

inline constexpr Color kPlum = rgb(0x6b2140);
inline constexpr Color kCream = rgb(0xfff6e3);
inline constexpr Color kButter = rgb(0xffd84d);

/// A `box` makes the text wrap and shrink to fit it.
TextStyle plum(float size, Vec2 box = Vec2{0});
TextStyle white(float size, Vec2 box = Vec2{0});
TextStyle gold(float size, Vec2 box = Vec2{0});
TextStyle aligned(Align align, TextStyle style);

Label& label(Node& parent, std::string name, std::string text, Vec2 at, const TextStyle& style);

}  // namespace crumb::kit
