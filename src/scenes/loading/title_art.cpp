/*
 * Lays the title view on a page, with the logo above its middle.
 */
#include "scenes/loading/title_art.h"

#include "scenes/kit/kit.h"

namespace crumb {

void addTitleArt(Node& page) {
    kit::picture(page, "view", "map/title");
    kit::picture(page, "logo", "map/logo", {0, 246});
}

}  // namespace crumb
