#include <algorithm>

#include "fuzz/fuzzer.h"
#include "platform/assets/asset_folder.h"
#include "platform/assets/page_file.h"
#include "platform/system/files.h"

namespace crumb {
namespace {

/// Beyond this a damaged table asks for more memory than a test should take; no sprite of ours is near it.
constexpr std::size_t kMostPixels = 1 << 22;

/// Two sprites, one of them in two bands and the other in two halves side by side, in colours that do not repeat.
std::string madeUpPage() {
    constexpr int kWidth = 40;
    std::vector<std::uint32_t> pixels(kWidth * 30);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761U);
    const std::vector<PageArea> parts{{0, 0, 24, 10}, {0, 10, 24, 20}, {24, 0, 8, 30}, {32, 0, 8, 30}};
    return packPage(pixels, kWidth, parts);
}

bool unpacks(const PageTable& table, const std::string& file, const PageArea& area) {
    std::vector<std::uint32_t> pixels(area.pixelCount());
    try {
        table.unpack(file, area, pixels);
        return true;
    } catch (const PageError&) {
        return false;
    }
}

/// Accepted when every part unpacks on its own. The made-up page's sprites, which span two parts each, are asked
/// for too, of every page, as a damaged index might.
bool readPage(const std::string& file) {
    std::optional<PageTable> table;
    try {
        table.emplace(file);
    } catch (const PageError&) {
        return false;
    }
    for (const PageArea& sprite : {PageArea{0, 0, 24, 30}, PageArea{24, 0, 16, 30}}) unpacks(*table, file, sprite);
    return std::ranges::all_of(table->areas(), [&](const PageArea& part) {
        return part.pixelCount() <= kMostPixels && unpacks(*table, file, part);
    });
}

TEST(Fuzz, PageFile) {
    std::vector<std::string> pages{madeUpPage()};
    for (const char* shipped : {"map/valance", "pets/face", "ui/switch"}) {
        pages.push_back(readFile(assetFolder() / "art" / (std::string{shipped} + ".page")).value());
    }
    fuzz({.goodInputs = pages, .read = readPage});
}

}  // namespace
}  // namespace crumb
