// A picture of three cakes at a picnic, 340 by 230 points.
#pragma once

#include "scenes/kit/pictures.h"

namespace crumb {

inline void addPicnicPoster(Node& parent, Vec2 at) {
    Node& poster = kit::picture(parent, "poster", "online/poster", at).node();
    kit::icon(poster, "cupcake", "board/treats/blue", {-84, -58}, 70);
    kit::icon(poster, "slice", "board/treats/red", {0, -66}, 70);
    kit::icon(poster, "donut", "board/treats/purple", {84, -58}, 70);
}

}  // namespace crumb
