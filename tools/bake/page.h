// An atlas page: the sprites of one drawing, packed together, each of them to be stored compressed on its own.
#pragma once

#include <cstdint>

#include "drawing.h"
#include "platform/assets/page_file.h"

namespace crumb {

/// ARGB, with the colours multiplied by the alpha so that filtering leaves no fringes.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

struct Page {
    Bitmap bitmap;
    /// A line a sprite, as src/platform/assets/atlas.cpp reads them.
    std::string index;
    /// Where the sprites lie on it, in the order of the index.
    std::vector<PageArea> parts;
};

/// Runs rsvg-convert, which leaves its picture in `scratch` for a moment.
Bitmap rasterise(const std::filesystem::path& file, const Drawing& drawing, const std::filesystem::path& scratch);

Page pack(const Bitmap& sheet, const std::vector<Cut>& cuts, const std::string& pageName);

}  // namespace crumb
