#include "platform/assets/artwork.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/assets/asset_folder.h"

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
    auto* page = static_cast<Uint32*>(artwork.pixels ? artwork.pixels->pixels : map(artwork));
    const SDL_Rect& area = artwork.area;
    Uint32* corner = page + static_cast<std::ptrdiff_t>(area.y) * artwork.pageWidth + area.x;
    surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(corner, area.w, area.h, 32, artwork.pageWidth * 4,
                                                      SDL_PIXELFORMAT_ARGB8888));
}

ArtworkPixels::~ArtworkPixels() {
    if (mapping_ != nullptr) munmap(mapping_, mappedBytes_);
}

void* ArtworkPixels::map(const Artwork& artwork) {
    const std::filesystem::path file = assetFolder() / "art" / (artwork.page + ".page");
    mappedBytes_ = sizeof(Uint32) * artwork.pageWidth * (artwork.area.y + artwork.area.h);
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const bool whole = lseek(descriptor, 0, SEEK_END) >= static_cast<off_t>(mappedBytes_);
    void* mapping = whole ? mmap(nullptr, mappedBytes_, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    if (descriptor >= 0) close(descriptor);
    if (mapping == MAP_FAILED) throw std::runtime_error("cannot read " + file.string());
    return mapping_ = mapping;
}

}  // namespace crumb
