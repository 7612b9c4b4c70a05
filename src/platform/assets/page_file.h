// An atlas page as the art bake stores it: each sprite's pixels compressed on their own behind a table in plain text,
// so that the game unpacks only the sprites that it draws, when it first draws them.
//
//     crumbtrail page 1
//     PARTS
//     X Y WIDTH HEIGHT BYTES      a line a part: its place on the page, in pixels, and its length in the file
//     ...                         then the parts, one after the other, each a zstd frame with a checksum
//
// The pixels are 32-bit ARGB, a part's rows one after the other. The bake writes this and the game reads it, and
// neither needs SDL, so the bake compiles this file on its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace crumb {

/// A rectangle of a page, in pixels.
struct PageArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PageArea&) const = default;
    std::size_t pixelCount() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

/// Why a page file cannot be used. The text is the reason alone; the caller knows the file.
class PageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A page file's bytes, of the `parts` of a page `pageWidth` pixels a row. Throws std::runtime_error when the
/// compressor fails.
std::string packPage(std::span<const std::uint32_t> pixels, int pageWidth, std::span<const PageArea> parts);

/// Where each part of a page file lies, on the page and in the file.
class PageTable {
public:
    /// Reads the table at the top of a whole page file. Throws PageError.
    explicit PageTable(std::string_view file);

    /// Throws PageError unless the parts inside `area` cover it exactly and none sticks out of it. Returns them.
    std::vector<std::size_t> partsOf(const PageArea& area) const;

    /// Unpacks `area` from the same file into `into`, `area.width` pixels a row. Throws PageError; then `into` holds
    /// nothing of use.
    void unpack(std::string_view file, const PageArea& area, std::span<std::uint32_t> into) const;

    std::size_t fileSize() const { return fileSize_; }
    std::vector<PageArea> areas() const;

private:
    struct Part {
        PageArea area;
        std::size_t offset = 0;
        std::size_t bytes = 0;
    };

    void unpackPart(std::string_view file, std::size_t index, std::span<std::uint32_t> into) const;

    std::vector<Part> parts_;
    std::size_t fileSize_ = 0;
};

/// Unpacks `area` of a page file, as PageTable::unpack does, into the room that `room` gives once the area is known
/// to be there. The file's table is read once and kept while the file stays as it is. Throws PageError, whose text
/// then begins with the file's name.
void readPageArea(const std::filesystem::path& file, const PageArea& area,
                  const std::function<std::span<std::uint32_t>()>& room);

}  // namespace crumb
