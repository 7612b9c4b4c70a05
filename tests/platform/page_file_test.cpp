/*
 * Packs a made-up page of 40 by 30 pixels into a page file and checks that sprites read back equal
 * a plain copy of the same area. The packed bytes are then damaged in several ways, and the read
 * must throw a PageError that gives the file's name and the reason. Requests that do not fit the
 * packed parts must fail before room for pixels is asked for. The last test walks the shipped
 * index and unpacks the sprites it lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <limits>
#include <ranges>
#include <sstream>

#include "platform/assets/asset_folder.h"
#include "platform/assets/page_file.h"
#include "platform/assets/sprite.h"
#include "platform/system/files.h"

namespace crumb {
namespace {
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kWidth = 40;

// The multiplier is odd, so the products cut to 32 bits differ for all 1200 pixels, and a pixel
// that lands in the wrong place shows up as a mismatch.
std::vector<std::uint32_t> patternedPage() {
    std::vector<std::uint32_t> pixels(kWidth * 30);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761U);
    return pixels;
}

// The reference that unpacked sprites are compared with: it copies the area row by row. For
// kHalves the first row starts at index 24 and the second at 64, with 16 pixels taken from each.
std::vector<std::uint32_t> cut(const std::vector<std::uint32_t>& page, const PageArea& area) {
    std::vector<std::uint32_t> pixels;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto row = page.begin() + y * kWidth + area.x;
        pixels.insert(pixels.end(), row, row + area.width);
    }
    return pixels;
}

/// Where the parts begin, after the seven lines of the table.
std::size_t tableLength(const std::string& file) {
    // Stepping one past each newline leaves the index of the first byte after the table. Two lines
    // come before the five parts, so part n stands on line n + 2.
    std::size_t end = 0;
    for (int line = 0; line < 7; ++line) end = file.find('\n', end) + 1;
    return end;
}

// The vector gets its size inside the callback, when readPageArea asks for room, and the span
// points into that vector. An error thrown by the read passes through to the caller.
std::vector<std::uint32_t> read(const std::filesystem::path& file, const PageArea& area) {
    std::vector<std::uint32_t> pixels;
    readPageArea(file, area, [&] {
        pixels.resize(area.pixelCount());
        return std::span{pixels};
    });
    return pixels;
}

/// A sprite in two bands, and another of three parts: a column beside two bands.
const std::vector<PageArea> kParts{{0, 0, 24, 10}, {0, 10, 24, 20}, {24, 0, 8, 30}, {32, 0, 8, 15}, {32, 15, 8, 15}};
// Parts 1 and 2 stacked: 10 rows and then 20 make the 30.
const PageArea kBanded{0, 0, 24, 30};
// Part 3 fills columns 24 to 31 over the full height; parts 4 and 5 fill columns 32 to 39 with 15
// rows each.
const PageArea kHalves{24, 0, 16, 30};

TEST(PageFile, GivesBackEachSpriteAsItWasPacked) {
    const TemporaryFolder folder;
    const auto page = patternedPage();
    writeFile(folder.path() / "a.page", packPage(page, kWidth, kParts));
    // kParts[3] is one band of kHalves, so an area made of a single part can be read as well.
    for (const PageArea& sprite : {kBanded, kHalves, kParts[3]})
        EXPECT_EQ(read(folder.path() / "a.page", sprite), cut(page, sprite));
}

/// Each damage, and the reason that the refusal must give besides the file's name.
TEST(PageFile, RefusesADamagedOrCutOffFileWithItsNameAndReason) {
    const std::string good = packPage(patternedPage(), kWidth, kParts);
    const std::size_t inFirstPart = tableLength(good) + 20;
    std::string firstPartDamaged = good;
    // An XOR with a value other than zero is sure to change the byte, whatever the packing put
    // there.
    firstPartDamaged[inFirstPart] = static_cast<char>(firstPartDamaged[inFirstPart] ^ 0x5a);
    const std::string oldRawPixels(kWidth * 30 * 4, '\x7f');
    const struct {
        const char* damage;
        std::string file;
        const char* reason;
    } cases[] = {
        {"cut off", good.substr(0, good.size() - 7), "it is cut off: 7 of its"},
        {"cut off in its table", good.substr(0, 30), "the table of parts is damaged at line 3"},
        {"empty", "", "it is not a page file"},
        {"raw pixels, as pages were once baked", oldRawPixels, "it is not a page file"},
        {"longer", good + "more", "it goes on for 4 bytes after its last part"},
        {"of another version", "crumbtrail page 2" + good.substr(good.find('\n')), "another version"},
        {"a byte of the first part's pixels", firstPartDamaged, "part 1 "},
        {"the last byte, its checksum", good.substr(0, good.size() - 1) + char(good.back() ^ 1), "part 5 is damaged"},
        {"a part moved", good.substr(0, 20) + good.substr(20).replace(good.substr(20).find("24 0 8"), 6, "23 0 8"),
         "part 3 reaches beyond the sprite"},
        {"a part grown", good.substr(0, 20) + good.substr(20).replace(good.substr(20).find("24 0 8"), 6, "24 0 9"),
         "part 3 and part 4 overlap"},
        {"a number gone",
         good.substr(0, 20) + good.substr(20).replace(good.substr(20).find("24 0 8 30"), 10, "24 0 8 "),
         "the table of parts is damaged at line 5"},
    };
    for (const auto& c : cases) {
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.path() / "a.page";
        writeFile(file, c.file);
        // Parts 1 and 2 lie in kBanded and the other three in kHalves, so both areas are read to
        // reach damage in either. The first read that throws ends the lambda and supplies the
        // message.
        const auto readBoth = [&] {
            read(file, kBanded);
            read(file, kHalves);
        };
        EXPECT_THAT(readBoth,
                    testing::ThrowsMessage<PageError>(AllOf(StartsWith(file.string() + ": "), HasSubstr(c.reason))))
            << c.damage;
    }
    EXPECT_THAT([] { read("/no/such.page", kHalves); },
                testing::ThrowsMessage<PageError>(StartsWith("/no/such.page: it cannot be opened: No such file")));
}

TEST(PageFile, AskingForMoreThanTheFileHoldsGivesNoRoom) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "a.page", packPage(patternedPage(), kWidth, kParts));
    const int far = std::numeric_limits<int>::max() - 5;
    // In turn: one row too many, an edge that runs through the parts, 900 million pixels, a right
    // edge that would pass the largest int by 5, a negative y, and no width. The flag proves that
    // the callback was not called, so a huge request costs no memory.
    for (const PageArea& area : {PageArea{0, 0, 24, 31}, PageArea{0, 0, 20, 30}, PageArea{0, 0, 30000, 30000},
                                 PageArea{far, 0, 10, 10}, PageArea{0, -1, 24, 30}, PageArea{0, 0, 0, 30}}) {
        bool gaveRoom = false;
        EXPECT_THROW(readPageArea(folder.path() / "a.page", area,
                                  [&] {
                                      gaveRoom = true;
                                      return std::span<std::uint32_t>{};
                                  }),
                     PageError);
        EXPECT_FALSE(gaveRoom);
    }
}

/// The bake and the game agree on every sprite that ships, and each opaque one has no hole.
TEST(ShippedArt, EverySpriteUnpacksFromItsPage) {
    // If the index cannot be opened, the loop does not run and the count at the end fails the
    // test.
    std::ifstream index{assetFolder() / "art/index.txt"};
    int sprites = 0;
    for (std::string line; std::getline(index, line); ++sprites) {
        std::istringstream words{line};
        std::string name;
        std::string page;
        int pageWidth = 0;
        PageArea area;
        std::array<int, 4> borders{};
        std::string coverage;
        words >> std::quoted(name) >> std::quoted(page) >> pageWidth >> area.x >> area.y >> area.width >> area.height;
        words >> borders[0] >> borders[1] >> borders[2] >> borders[3] >> coverage;
        ASSERT_TRUE(words) << line;
        EXPECT_TRUE(hasSprite(name)) << name;

        const auto pixels = read(assetFolder() / "art" / (page + ".page"), area);
        // The top eight bits of a pixel are its alpha. A greatest alpha of 0 would mean a sprite
        // that cannot be seen, and an opaque one needs 255 even at its least.
        const auto [least, most] = std::ranges::minmax(pixels | std::views::transform([](auto p) { return p >> 24; }));
        EXPECT_GT(most, 0U) << name;
        if (coverage == "opaque") {
            EXPECT_EQ(least, 0xffU) << name;
        }
    }
    EXPECT_GT(sprites, 500);
}

}  // namespace
}  // namespace crumb
