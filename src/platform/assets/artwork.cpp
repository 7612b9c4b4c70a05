#include "platform/assets/artwork.h"

#include <sys/mman.h>

#include <deque>
#include <mutex>

#include "platform/assets/asset_folder.h"
#include "platform/assets/page_file.h"
#include "platform/core/log.h"

namespace crumb {

/// A baked sprite's pixels, unpacked from its page. Large ones have memory straight from the system rather than the
/// heap, so that all of it goes back when they go; small ones take the heap's, which is quicker to come by.
class UnpackedPixels {
public:
    /// Throws PageError.
    explicit UnpackedPixels(const Artwork& artwork) {
        const SDL_Rect& area = artwork.area;
        const auto room = [&] {
            const std::size_t count = static_cast<std::size_t>(area.w) * area.h;
            if (count * sizeof(Uint32) < kLeastMapped) {
                small_ = std::make_unique_for_overwrite<Uint32[]>(count);
                return pixels_ = {small_.get(), count};
            }
            // Each of its pages would be found missing and filled in turn; this way they come in one go.
            void* memory = mmap(nullptr, count * sizeof(Uint32), PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (memory == MAP_FAILED) throw std::runtime_error("no room for the pixels of " + artwork.name);
            return pixels_ = {static_cast<Uint32*>(memory), count};
        };
        try {
            readPageArea(assetFolder() / "art" / (artwork.page + ".page"), {area.x, area.y, area.w, area.h}, room);
        } catch (const PageError& error) {
            release();
            logError("{}", error.what());
            throw;
        } catch (...) {
            release();
            throw;
        }
    }
    ~UnpackedPixels() { release(); }
    UnpackedPixels(const UnpackedPixels&) = delete;
    UnpackedPixels& operator=(const UnpackedPixels&) = delete;

    /// Several readers may share them, so nobody writes.
    Uint32* data() const { return pixels_.data(); }
    std::size_t bytes() const { return pixels_.size_bytes(); }

private:
    /// The heap's own allocator maps blocks of this size and larger from the system, at first.
    static constexpr std::size_t kLeastMapped = 128 << 10;

    void release() {
        if (!small_ && !pixels_.empty()) munmap(pixels_.data(), pixels_.size_bytes());
        small_.reset();
        pixels_ = {};
    }

    std::unique_ptr<Uint32[]> small_;
    std::span<Uint32> pixels_;
};

namespace {

/// The pixels of small sprites that are asked for again and again, as the curved map's are: they are drawn at a new
/// size at each step of their way into view. Most of a level's sprites are asked for once or twice, and are not kept.
class RepeatedSprites {
public:
    std::shared_ptr<const UnpackedPixels> pixelsOf(const Artwork& artwork) {
        const std::scoped_lock lock{mutex_};
        const auto kept = std::ranges::find(kept_, &artwork, &Kept::artwork);
        if (kept != kept_.end()) {
            std::rotate(kept_.begin(), kept, kept + 1);
            return kept_.front().pixels;
        }
        auto pixels = std::make_shared<const UnpackedPixels>(artwork);
        const auto askedBefore = std::ranges::count(asked_, &artwork);
        asked_.push_back(&artwork);
        if (asked_.size() > kRemembered) asked_.pop_front();
        if (askedBefore >= kAskedBeforeKept && pixels->bytes() <= kLargest) keep(artwork, pixels);
        return pixels;
    }

private:
    /// Enough for the props of a stretch of the map. Larger sprites are asked for at one size.
    static constexpr std::size_t kBudget = 4 << 20;
    static constexpr std::size_t kLargest = 1 << 20;
    /// How many of the last sprites asked for count as recent, and how often one of them must have been asked for.
    static constexpr std::size_t kRemembered = 64;
    static constexpr long kAskedBeforeKept = 2;

    struct Kept {
        const Artwork* artwork = nullptr;
        std::shared_ptr<const UnpackedPixels> pixels;
    };

    void keep(const Artwork& artwork, std::shared_ptr<const UnpackedPixels> pixels) {
        bytes_ += pixels->bytes();
        kept_.insert(kept_.begin(), {&artwork, std::move(pixels)});
        while (bytes_ > kBudget) {
            bytes_ -= kept_.back().pixels->bytes();
            kept_.pop_back();
        }
    }

    std::mutex mutex_;
    std::vector<Kept> kept_;  ///< The last used first.
    std::size_t bytes_ = 0;
    std::deque<const Artwork*> asked_;
};

}  // namespace

Artwork Artwork::from(Surface pixels, Vec2 points) {
    Artwork artwork;
    artwork.size = points;
    artwork.area = pixels->clip_rect;
    artwork.pageWidth = pixels->w;
    artwork.pixels = std::move(pixels);
    return artwork;
}

ArtworkPixels::ArtworkPixels(const Artwork& artwork) {
    const SDL_Rect& area = artwork.area;
    if (artwork.pixels) {
        Uint32* page = static_cast<Uint32*>(artwork.pixels->pixels);
        Uint32* corner = page + static_cast<std::ptrdiff_t>(area.y) * artwork.pageWidth + area.x;
        surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(corner, area.w, area.h, 32, artwork.pageWidth * 4,
                                                          SDL_PIXELFORMAT_ARGB8888));
        return;
    }
    static RepeatedSprites repeated;
    unpacked_ = repeated.pixelsOf(artwork);
    surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(unpacked_->data(), area.w, area.h, 32, area.w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888));
}

ArtworkPixels::~ArtworkPixels() = default;

}  // namespace crumb
