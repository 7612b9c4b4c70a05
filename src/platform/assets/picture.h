// Pictures that arrive while the game runs, as PNG, JPEG and the like. One of over four million pixels counts as none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/sprite.h"

namespace crumb {

/// Null when the bytes are no picture. Like any sprite it lasts as long as the process, and the same bytes give the
/// same one. Its size is one point a pixel.
const Sprite* decodePicture(std::string_view bytes);

/// The picture as a JPEG, on white where it was transparent; nothing when the bytes are no picture.
std::optional<std::string> encodeJpeg(std::string_view pictureBytes);

}  // namespace crumb
