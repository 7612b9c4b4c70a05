/*
 * Turns a drawing into an atlas page in two steps. `rasterise` has rsvg-convert render the SVG to
 * a scratch PNG, then loads that as a premultiplied `Bitmap`. `pack` finds each cut a new place
 * through `arrange`, copies its pixels there and writes its index line, with a last word that
 * `coverageOf` reads off the sheet. Failures are thrown as std::runtime_error.
 */
#include "page.h"

#include <spawn.h>
#include <stb/stb_image.h>
#include <stb/stb_rect_pack.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>

namespace crumb {
namespace {

// Takes the words by value because the argument list needs pointers to writable text, which must
// live until the child is started.
void run(std::vector<std::string> command) {
    // The one extra element stays null and ends the list, as posix_spawnp requires.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
}

// Adding 127 before the division rounds to the nearest value: a channel of 1 at alpha 200 gives
// 327 / 255 = 1, where plain division would give 0.
std::uint32_t premultiplied(const stbi_uc* rgba) {
    const std::uint32_t alpha = rgba[3];
    const auto channel = [&](int index) { return (rgba[index] * alpha + 127) / 255; };
    return alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
}

/// Places the cuts on a page about as wide as it is tall, and returns that width.
int arrange(std::vector<stbrp_rect>& places) {
    double area = 0;
    int width = 1;
    int heightIfStacked = 0;
    for (const stbrp_rect& place : places) {
        area += place.w * place.h;
        width = std::max(width, place.w);
        heightIfStacked += place.h;
    }
    // The width is a whole multiple of the widest sprite. Four sprites of 100 by 100 have an area
    // of 40,000 with root 200, so the page becomes 200 wide.
    width *= std::max(1, static_cast<int>(std::sqrt(area)) / width);

    // With a node for each pixel of width, stb_rect_pack need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, heightIfStacked + 1, nodes.data(), width);
    if (stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())) == 0) {
        throw std::runtime_error("the sprites do not fit on a page");
    }
    return width;
}

/// "opaque" needs no blending, and a "tile" reaches opposite edges, so it must meet its neighbours without a seam.
const char* coverageOf(const Bitmap& sheet, const Cut& cut) {
    const auto alpha = [&](int x, int y) { return sheet.pixels[sheet.indexOf(cut.x + x, cut.y + y)] >> 24; };
    // Opaque needs full alpha everywhere, while one row or column with paint at both ends is
    // enough for a tile. A cut that is both counts as opaque.
    bool opaque = true;
    bool tile = false;
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) opaque = opaque && alpha(x, y) == 255;
        tile = tile || (alpha(0, y) > 0 && alpha(cut.width - 1, y) > 0);
    }
    for (int x = 0; x < cut.width; ++x) tile = tile || (alpha(x, 0) > 0 && alpha(x, cut.height - 1) > 0);
    if (opaque) return "opaque";
    return tile ? "tile" : "figure";
}

}  // namespace

Bitmap rasterise(const std::filesystem::path& file, const Drawing& drawing, const std::filesystem::path& scratch) {
    run({"rsvg-convert", "-w", std::to_string(drawing.width), "-h", std::to_string(drawing.height), "-o", scratch,
         file});
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba{
        stbi_load(scratch.c_str(), &bitmap.width, &bitmap.height, nullptr, 4), stbi_image_free};
    // The pixels are in memory by now, and removing the file before the check leaves none behind
    // when the check throws.
    std::filesystem::remove(scratch);
    if (!rgba || bitmap.width != drawing.width || bitmap.height != drawing.height) {
        throw std::runtime_error("rsvg-convert made no picture of the size asked for");
    }
    // The index of the first pixel past the last row equals the number of pixels.
    bitmap.pixels.resize(bitmap.indexOf(0, bitmap.height));
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = premultiplied(rgba.get() + 4 * i);
    return bitmap;
}

Page pack(const Bitmap& sheet, const std::vector<Cut>& cuts, const std::string& pageName) {
    std::vector<stbrp_rect> places(cuts.size());
    std::ranges::transform(cuts, places.begin(),
                           [](const Cut& cut) { return stbrp_rect{0, cut.width, cut.height, 0, 0, 0}; });

    Bitmap page;
    page.width = arrange(places);
    // `arrange` allowed for all sprites stacked, so the height is cut down to the lowest edge in
    // use.
    for (const stbrp_rect& place : places) page.height = std::max(page.height, place.y + place.h);
    page.pixels.resize(page.indexOf(0, page.height));

    std::ostringstream index;
    std::vector<PageArea> parts;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const Cut& cut = cuts[i];
        // stb_rect_pack hands the rectangles back in the order it got them, so place i belongs to
        // cut i.
        const stbrp_rect& place = places[i];
        for (int row = 0; row < cut.height; ++row) {
            std::copy_n(&sheet.pixels[sheet.indexOf(cut.x, cut.y + row)], cut.width,
                        &page.pixels[page.indexOf(place.x, place.y + row)]);
        }
        // A line reads: name, page, page width, x, y, width, height, four borders, coverage.
        // Quoting keeps a name with spaces in one field.
        index << std::quoted(cut.name) << ' ' << std::quoted(pageName) << ' ' << page.width;
        for (const int number : {place.x, place.y, cut.width, cut.height}) index << ' ' << number;
        for (const int border : cut.slice) index << ' ' << border;
        index << ' ' << coverageOf(sheet, cut) << '\n';
        parts.push_back({place.x, place.y, cut.width, cut.height});
    }
    return {std::move(page), index.str(), std::move(parts)};
}

}  // namespace crumb
