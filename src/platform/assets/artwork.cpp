#include "platform/assets/artwork.h"

#include <sys/mman.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "platform/assets/asset_folder.h"
#include "platform/assets/page_file.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"

namespace crumb {

/// A baked sprite's pixels, unpacked from its page into memory straight from the system rather than the heap, so that
/// all of it goes back when they go.
class UnpackedPixels {
public:
    /// Throws PageError.
    explicit UnpackedPixels(const Artwork& artwork) {
        const SDL_Rect& area = artwork.area;
        const auto room = [&] {
            const std::size_t count = static_cast<std::size_t>(area.w) * area.h;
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
    void release() {
        if (!pixels_.empty()) munmap(pixels_.data(), pixels_.size_bytes());
        pixels_ = {};
    }

    std::span<Uint32> pixels_;
};

namespace {

/// The pixels of small sprites that are asked for in frame after frame, as the curved map's are: they are drawn at a
/// new size at each step of their way into view. Most of a level's sprites are asked for in a frame or two, and are
/// not kept, and none is kept for long once it is no longer asked for.
class RepeatedSprites {
public:
    std::shared_ptr<const UnpackedPixels> pixelsOf(const Artwork& artwork) {
        const std::scoped_lock lock{mutex_};
        const long frame = gameTime().frameCount;
        // The frames are counted afresh when the process-wide state is reset.
        forgetBefore(frame < lastFrame_ ? std::numeric_limits<long>::max() : frame - kFramesRecent);
        lastFrame_ = frame;
        Asked& asked = asked_[&artwork];
        if (asked.frames == 0 || frame != asked.lastFrame) ++asked.frames;
        asked.lastFrame = frame;

        const auto kept = std::ranges::find(kept_, &artwork, &Kept::artwork);
        if (kept != kept_.end()) return kept->pixels;
        auto pixels = std::make_shared<const UnpackedPixels>(artwork);
        if (asked.frames >= kFramesAskedKept && pixels->bytes() <= kLargest) keep(artwork, pixels);
        return pixels;
    }

private:
    /// Enough for the props of a stretch of the map. Larger sprites are asked for at one size.
    static constexpr std::size_t kBudget = 4 << 20;
    static constexpr std::size_t kLargest = 1 << 20;
    /// A second of play; a sprite not asked for in so many frames starts afresh.
    static constexpr long kFramesRecent = 45;
    static constexpr int kFramesAskedKept = 3;

    struct Asked {
        long lastFrame = 0;
        int frames = 0;  ///< In which it was asked for, each within the recent frames of the one before.
    };
    struct Kept {
        const Artwork* artwork = nullptr;
        std::shared_ptr<const UnpackedPixels> pixels;
    };

    void forgetBefore(long frame) {
        std::erase_if(asked_, [&](const auto& entry) { return entry.second.lastFrame < frame; });
        std::erase_if(kept_, [&](const Kept& kept) {
            const bool stale = !asked_.contains(kept.artwork);
            if (stale) bytes_ -= kept.pixels->bytes();
            return stale;
        });
    }

    void keep(const Artwork& artwork, std::shared_ptr<const UnpackedPixels> pixels) {
        bytes_ += pixels->bytes();
        kept_.push_back({&artwork, std::move(pixels)});
        // The one asked for longest ago goes first.
        while (bytes_ > kBudget) {
            const auto oldest = std::ranges::min_element(
                kept_, {}, [&](const Kept& kept) { return asked_.at(kept.artwork).lastFrame; });
            bytes_ -= oldest->pixels->bytes();
            kept_.erase(oldest);
        }
    }

    std::mutex mutex_;
    std::unordered_map<const Artwork*, Asked> asked_;
    std::vector<Kept> kept_;
    std::size_t bytes_ = 0;
    long lastFrame_ = 0;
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
