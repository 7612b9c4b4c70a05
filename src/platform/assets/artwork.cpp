#include "platform/assets/artwork.h"

#include <sys/mman.h>

#include "platform/assets/asset_folder.h"
#include "platform/assets/page_file.h"
#include "platform/core/log.h"

namespace crumb {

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
    unpacked_ = unpack(artwork);
    surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(unpacked_.data(), area.w, area.h, 32, area.w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888));
}

ArtworkPixels::~ArtworkPixels() {
    if (!unpacked_.empty()) munmap(unpacked_.data(), unpacked_.size_bytes());
}

/// Straight from the system, not the heap, so that all of it is given back at once.
std::span<Uint32> ArtworkPixels::unpack(const Artwork& artwork) {
    const SDL_Rect& area = artwork.area;
    const std::span<Uint32> pixels{static_cast<Uint32*>(nullptr), static_cast<std::size_t>(area.w) * area.h};
    void* memory = pixels.empty() ? MAP_FAILED
                                  : mmap(nullptr, pixels.size_bytes(), PROT_READ | PROT_WRITE,
                                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no room for the pixels of " + artwork.name);
    const std::span<Uint32> unpacked{static_cast<Uint32*>(memory), pixels.size()};
    try {
        readPageArea(assetFolder() / "art" / (artwork.page + ".page"), {area.x, area.y, area.w, area.h}, unpacked);
    } catch (const PageError& error) {
        munmap(memory, unpacked.size_bytes());
        logError("{}", error.what());
        throw;
    }
    return unpacked;
}

}  // namespace crumb
