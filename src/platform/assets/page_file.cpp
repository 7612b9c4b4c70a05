/*
 * Writes page files for the bake and unpacks single sprites from them for the game. Reading goes
 * from readPageArea, which maps the file for the length of one call, through a cache of parsed
 * tables to PageTable, whose constructor checks the table against the file's size. partsOf then
 * proves that the wanted rectangle is tiled exactly, and unpack decompresses those parts alone.
 * The offsets in a table hold only for the file it was read from, so a file whose size or time of
 * change differs is parsed anew.
 */
#include "platform/assets/page_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace crumb {
namespace {

constexpr std::string_view kFirstLine = "crumbtrail page 1";
constexpr std::string_view kAnyVersion = "crumbtrail page ";
/// The compressor's slowest and tightest level short of those that need more memory to unpack.
constexpr int kCompressionLevel = 19;
/// No page comes near these, and with them no sum of pixels or bytes comes near the limits of 64 bits.
constexpr long kLongestPageSide = 1 << 15;
constexpr long kMostParts = 1 << 16;
/// In a zstd frame, the bit of the header's first byte after the magic number that says a checksum ends the frame.
constexpr unsigned char kChecksumFlag = 0x04;

struct ContextFree {
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

/// The lines of the table, each without its end.
class TableLines {
public:
    explicit TableLines(std::string_view file) : file_(file) {}

    // A line counts only with its newline, so a table cut off in mid-line gives nothing. The count
    // goes up even then, so that damaged() names the line that could not be read.
    std::optional<std::string_view> next() {
        ++count_;
        const std::size_t end = file_.find('\n', read_);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = file_.substr(read_, end - read_);
        read_ = end + 1;
        return line;
    }

    /// The table ends where the parts begin.
    std::size_t bytesRead() const { return read_; }
    /// Of the line last read, or that could not be.
    PageError damaged() const { return PageError{"the table of parts is damaged at line " + std::to_string(count_)}; }

private:
    std::string_view file_;
    std::size_t read_ = 0;
    int count_ = 0;
};

/// Whole numbers from 0 to `most`, one space between each two, and nothing else.
bool readNumbers(std::string_view line, std::span<long> numbers, long most) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0 && !line.starts_with(' ')) return false;
        if (i > 0) line.remove_prefix(1);
        // from_chars skips no spaces and takes no plus sign, so "3  4" fails at the second space.
        // It does take a minus sign, hence the test for negative numbers.
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), numbers[i]);
        if (error != std::errc{} || numbers[i] < 0 || numbers[i] > most) return false;
        line.remove_prefix(end - line.data());
    }
    return line.empty();
}

// Right and bottom edges are exclusive: a part at x 0 with width 10 and one at x 10 touch but do
// not overlap.
bool overlap(const PageArea& a, const PageArea& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const PageArea& part, const PageArea& area) {
    return part.x >= area.x && part.y >= area.y && part.x + part.width <= area.x + area.width &&
           part.y + part.height <= area.y + area.height;
}

std::string nameOf(std::size_t index) {
    return "part " + std::to_string(index + 1);
}

/// What tells one version of a file from another.
struct FileStamp {
    std::size_t size = 0;
    timespec changed{};

    // Written out because timespec, a C struct, has no comparison of its own.
    bool operator==(const FileStamp& other) const {
        return size == other.size && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

/// A page file's bytes, mapped for a moment: only what is unpacked is read, and nothing stays in memory.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0) {
            // The reason is copied before close(), which may change errno.
            const std::string reason = std::strerror(errno);
            if (descriptor >= 0) close(descriptor);
            throw PageError{"it cannot be opened: " + reason};
        }
        stamp_ = {static_cast<std::size_t>(status.st_size), status.st_mtim};
        // mmap refuses a length of 0, so an empty file stays unmapped with no bytes, and PageTable
        // then rejects it as no page file.
        if (stamp_.size > 0) bytes_ = mmap(nullptr, stamp_.size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        // A mapping outlasts its descriptor, so this can close before the result is tested. When
        // the constructor throws, the destructor does not run, so MAP_FAILED never reaches munmap.
        close(descriptor);
        if (bytes_ == MAP_FAILED) throw PageError{"it cannot be read"};
    }
    ~MappedFile() {
        if (stamp_.size > 0) munmap(bytes_, stamp_.size);
    }
    // A copy would unmap the same bytes a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(bytes_), stamp_.size}; }
    const FileStamp& stamp() const { return stamp_; }

private:
    void* bytes_ = nullptr;
    FileStamp stamp_;
};

/// The tables of the files read so far, a few bytes a sprite, each kept while its file stays as it was.
class KnownTables {
public:
    // The lock is held while a table is parsed, so threads that ask for the same file at once
    // parse it only once. The shared pointer keeps a caller's table alive if another thread
    // replaces the entry meanwhile.
    std::shared_ptr<const PageTable> of(const std::filesystem::path& path, const MappedFile& file) {
        const std::scoped_lock lock{mutex_};
        Known& known = tables_[path.string()];
        if (!known.table || !(known.stamp == file.stamp())) {
            // Cleared before parsing: if PageTable throws, the entry is left without a table, and
            // the next call tries again.
            known = {};
            known.table = std::make_shared<const PageTable>(file.bytes());
            known.stamp = file.stamp();
        }
        return known.table;
    }

private:
    struct Known {
        FileStamp stamp;
        std::shared_ptr<const PageTable> table;
    };

    std::mutex mutex_;
    std::map<std::string, Known> tables_;
};

}  // namespace

// The table and the frames grow side by side and are joined at the end, because a part's length is
// known only once it is compressed. Frames follow in the order of `parts`, which the reader relies
// on to work out their offsets.
std::string packPage(std::span<const std::uint32_t> pixels, int pageWidth, std::span<const PageArea> parts) {
    const std::unique_ptr<ZSTD_CCtx, ContextFree> context{ZSTD_createCCtx()};
    if (!context || ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel)) ||
        ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1))) {
        throw std::runtime_error("the compressor cannot be set up");
    }
    std::string table{kFirstLine};
    table += '\n' + std::to_string(parts.size()) + '\n';
    std::string frames;
    std::vector<std::uint32_t> rows;
    for (const PageArea& part : parts) {
        // The index of the part's first pixel. On a page 100 wide, a part at x 10, y 2 starts at 2
        // * 100 + 10 = 210; if it is 20 wide and 3 high, its last row ends at 210 + 200 + 20 =
        // 430, so the page needs at least 430 pixels.
        const auto corner = static_cast<std::size_t>(part.y) * pageWidth + part.x;
        if (part.width <= 0 || part.height <= 0 || part.x < 0 || part.y < 0 || part.x + part.width > pageWidth ||
            corner + (part.height - 1) * static_cast<std::size_t>(pageWidth) + part.width > pixels.size()) {
            throw std::invalid_argument("a part lies outside its page");
        }
        rows.clear();
        for (int y = 0; y < part.height; ++y) {
            const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(corner + y * std::size_t(pageWidth));
            rows.insert(rows.end(), start, start + part.width);
        }
        const std::size_t bytes = rows.size() * sizeof(std::uint32_t);
        // The bound is the most that zstd can need for this input, so compression cannot run out
        // of room. Only the bytes really made are kept.
        std::string frame(ZSTD_compressBound(bytes), '\0');
        const std::size_t made = ZSTD_compress2(context.get(), frame.data(), frame.size(), rows.data(), bytes);
        if (ZSTD_isError(made))
            throw std::runtime_error(std::string{"the compressor failed: "} + ZSTD_getErrorName(made));
        frames.append(frame.data(), made);
        for (const int number : {part.x, part.y, part.width, part.height}) table += std::to_string(number) + " ";
        table += std::to_string(made) + "\n";
    }
    return table + frames;
}

PageTable::PageTable(std::string_view file) : fileSize_(file.size()) {
    TableLines lines{file};
    const auto first = lines.next();
    // The looser test comes first, so that a page file of another version gets a message of its
    // own.
    if (!first || !first->starts_with(kAnyVersion)) throw PageError{"it is not a page file"};
    if (*first != kFirstLine) throw PageError{"it is a page file of another version: \"" + std::string{*first} + "\""};

    long count = 0;
    const auto countLine = lines.next();
    if (!countLine || !readNumbers(*countLine, {&count, 1}, kMostParts)) throw lines.damaged();
    std::size_t lengths = 0;
    for (long index = 0; index < count; ++index) {
        std::array<long, 5> numbers{};
        const auto line = lines.next();
        // One limit serves all five numbers: a length in bytes may exceed the longest side, but
        // not the file. The test below then holds the place and size to the page's limits.
        if (!line || !readNumbers(*line, numbers, std::max<long>(kLongestPageSide, static_cast<long>(file.size())))) {
            throw lines.damaged();
        }
        const auto [x, y, width, height, bytes] = numbers;
        if (width == 0 || height == 0 || bytes == 0 || x + width > kLongestPageSide || y + height > kLongestPageSide) {
            throw lines.damaged();
        }
        const PageArea area{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                            static_cast<int>(height)};
        parts_.push_back({area, 0, static_cast<std::size_t>(bytes)});
        lengths += parts_.back().bytes;
    }
    // The table stores lengths only, so offsets are summed up from where it ends. With a table of
    // 40 bytes and parts of 100 and 50, they are 40 and 140, and the file must be 190 bytes long.
    std::size_t offset = lines.bytesRead();
    for (Part& part : parts_) {
        part.offset = offset;
        offset += part.bytes;
    }
    // Together with the next test this makes the lengths fill the file exactly, so each part's
    // bytes lie within it when unpackPart reads them.
    if (offset > file.size()) {
        throw PageError{"it is cut off: " + std::to_string(offset - file.size()) + " of its " +
                        std::to_string(lengths) + " bytes of pixels are missing"};
    }
    if (offset < file.size()) {
        throw PageError{"it goes on for " + std::to_string(file.size() - offset) + " bytes after its last part"};
    }
}

std::vector<PageArea> PageTable::areas() const {
    std::vector<PageArea> areas;
    for (const Part& part : parts_) areas.push_back(part.area);
    return areas;
}

// Parts that lie inside the area and do not overlap cover it exactly when their pixels add up to
// its own: two bands of 10 by 5 make 50 + 50 = 100, a whole sprite of 10 by 10. The sum would
// prove nothing without the two tests before it.
std::vector<std::size_t> PageTable::partsOf(const PageArea& area) const {
    if (area.width <= 0 || area.height <= 0) throw PageError{"the sprite asked for has no pixels"};
    // Subtracting the size from the limit, rather than adding it to the place, keeps huge values
    // from overflowing an int.
    if (area.x < 0 || area.y < 0 || area.x > kLongestPageSide - area.width || area.y > kLongestPageSide - area.height) {
        throw PageError{"the sprite asked for lies beyond the edge of any page"};
    }
    std::vector<std::size_t> within;
    std::size_t covered = 0;
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        const PageArea& part = parts_[index].area;
        if (!overlap(part, area)) continue;
        if (!inside(part, area)) throw PageError{nameOf(index) + " reaches beyond the sprite"};
        for (const std::size_t other : within) {
            if (overlap(part, parts_[other].area))
                throw PageError{nameOf(other) + " and " + nameOf(index) + " overlap"};
        }
        within.push_back(index);
        covered += part.pixelCount();
    }
    if (covered != area.pixelCount()) {
        throw PageError{"its parts hold " + std::to_string(covered) + " of the sprite's " +
                        std::to_string(area.pixelCount()) + " pixels"};
    }
    return within;
}

void PageTable::unpack(std::string_view file, const PageArea& area, std::span<std::uint32_t> into) const {
    // The offsets were checked against a file of this size, so with fewer bytes they could point
    // past the end.
    if (file.size() != fileSize_) throw PageError{"it has changed since its table was read"};
    const std::vector<std::size_t> within = partsOf(area);
    if (into.size() != area.pixelCount()) throw std::invalid_argument("the sprite's pixels have no room to go to");

    std::vector<std::uint32_t> apart;
    for (const std::size_t index : within) {
        const PageArea& part = parts_[index].area;
        // The part's first pixel counted within the sprite, not the page. For a sprite at 100, 50
        // that is 20 wide, a part at 105, 52 starts at 2 * 20 + 5 = 45.
        const std::size_t corner = static_cast<std::size_t>(part.y - area.y) * area.width + (part.x - area.x);
        // A band as wide as the sprite can go straight into place; anything else goes row by row.
        if (part.width == area.width) {
            unpackPart(file, index, into.subspan(corner, part.pixelCount()));
            continue;
        }
        apart.resize(part.pixelCount());
        unpackPart(file, index, apart);
        for (int y = 0; y < part.height; ++y) {
            std::copy_n(apart.begin() + static_cast<std::ptrdiff_t>(y) * part.width, part.width,
                        into.begin() + static_cast<std::ptrdiff_t>(corner + std::size_t(y) * area.width));
        }
    }
}

void PageTable::unpackPart(std::string_view file, std::size_t index, std::span<std::uint32_t> into) const {
    const Part& part = parts_[index];
    const char* frame = file.data() + part.offset;
    const std::size_t wanted = into.size_bytes();
    // The frame must end exactly where the table says the part does, so neither a shortened frame
    // nor extra bytes behind it pass.
    const std::size_t length = ZSTD_findFrameCompressedSize(frame, part.bytes);
    if (ZSTD_isError(length) || length != part.bytes) throw PageError{nameOf(index) + " is not one whole zstd frame"};
    // zstd reports an unknown size or a bad header as enormous values, which never equal `wanted`,
    // so this one comparison refuses those too.
    if (ZSTD_getFrameContentSize(frame, part.bytes) != wanted) {
        throw PageError{nameOf(index) + " holds another number of pixels than its place on the page"};
    }
    // The magic number takes the first four bytes, so index 4 is the header's first byte. zstd
    // verifies a checksum only where the frame has one, so a frame without it is refused.
    if ((static_cast<unsigned char>(frame[4]) & kChecksumFlag) == 0)
        throw PageError{nameOf(index) + " has no checksum"};

    // A context must not serve two threads at once, so each thread makes one and reuses it for
    // later parts.
    thread_local const std::unique_ptr<ZSTD_DCtx, ContextFree> context{ZSTD_createDCtx()};
    if (!context) throw std::bad_alloc{};
    const std::size_t made = ZSTD_decompressDCtx(context.get(), into.data(), wanted, frame, part.bytes);
    if (ZSTD_isError(made)) throw PageError{nameOf(index) + " is damaged: " + ZSTD_getErrorName(made)};
    if (made != wanted) throw PageError{nameOf(index) + " holds fewer pixels than its place on the page"};
}

void readPageArea(const std::filesystem::path& file, const PageArea& area,
                  const std::function<std::span<std::uint32_t>()>& room) {
    static KnownTables tables;
    try {
        const MappedFile mapped{file};
        const std::shared_ptr<const PageTable> table = tables.of(file, mapped);
        // unpack repeats this check, but it must come before room() is called, so that the caller
        // provides no room for an area that is not there.
        table->partsOf(area);
        table->unpack(mapped.bytes(), area, room());
    } catch (const PageError& error) {
        throw PageError{file.string() + ": " + error.what()};
    }
}

}  // namespace crumb
