// The baked pictures, by name.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace crumb {

struct Sprite {
    std::string name;
    Vec2 size{0};        ///< In points.
    glm::vec4 slice{0};  ///< A nine-slice's left, top, right and bottom borders in points; all 0 for a plain sprite.
};

/// Valid for the life of the process. A name that does not exist is reported and gives null.
const Sprite* findSprite(std::string_view name);
bool hasSprite(std::string_view name);
/// Throws std::runtime_error, naming the file, when the index of the baked art is missing or damaged: without it
/// nothing could be drawn.
void checkArtIndex();

}  // namespace crumb
