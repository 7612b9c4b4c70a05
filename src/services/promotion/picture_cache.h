// Pictures from the image server. Their names come from outside, so they are kept in a folder that holds nothing else.
#pragma once

#include <string>
#include <string_view>

#include "platform/assets/sprite.h"
#include "platform/motion/routine.h"

namespace crumb {

class PictureCache {
public:
    /// In the data folder.
    static constexpr std::string_view kFolder = "pictures";

    /// A file name without a path that ends in .png, .jpg or .jpeg. The operations below pass over any other.
    static bool isPictureName(std::string_view name);
    /// A server's name for a picture that can be kept here: a file name without a path, with or without an ending.
    static bool isIconName(std::string_view icon);
    /// Where the picture of such a name is kept: under the name itself if it ends as a picture's, else with .png added.
    static std::string fileFor(std::string_view icon);

    /// Null when the file is missing or damaged.
    static const Sprite* load(std::string_view name);
    static void remove(std::string_view name);
    /// Saves the server's picture `icon` as a JPEG under `name`. `error` is left empty on success.
    static Routine download(std::string icon, std::string name, std::string& error);
};

}  // namespace crumb
