// The glazed buttons. Each is a node named after its handler, with a `Button` on it.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/button.h"

namespace crumb::kit {

/// Green goes on, pink closes or gives up, gold pays, purple is a video, blue is anything else, grey is not to be had.
enum class Glaze { Green, Pink, Blue, Gold, Purple, Grey };

/// A pill, 64 points high at its best, with the children "face" and "Label".
Node& textButton(Node& parent, std::string text, Glaze glaze, Vec2 at, Vec2 size, Handler onTap);
/// The same with a child "icon" before the text: a price, a video.
Node& iconTextButton(Node& parent, std::string_view iconSprite, std::string text, Glaze glaze, Vec2 at, Vec2 size,
                     Handler onTap);
/// A round button with the children "face" and "icon"; `glyph` is a view of "ui/glyph", such as "pause".
Node& iconButton(Node& parent, std::string_view glyph, Glaze glaze, Vec2 at, float diameter, Handler onTap);
/// Any sprite as a button, with the child "face".
Node& pictureButton(Node& parent, std::string_view sprite, Vec2 at, Vec2 size, Handler onTap);

/// A handler that only shows or hides a node, named "Show <node>" or "Hide <node>".
Handler showing(Node& node);
Handler hiding(Node& node);

}  // namespace crumb::kit
