// The pixels behind a sprite. Only the drawing code needs this side of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/render/surfaces.h"

namespace crumb {

/// Pixels to a point, in the art as it is baked.
inline constexpr float kArtDensity = 2;

enum class Coverage {
    Figure,  ///< stands clear of its edges
    Tile,    ///< reaches opposite edges, and must meet its neighbours without a seam
    Opaque,  ///< a tile that needs no blending
};

/// Every `Sprite` is one of these. Its colours are premultiplied.
struct Artwork : Sprite {
    Coverage coverage = Coverage::Figure;
    Borders borders{};
    SDL_Rect area{};  ///< On its page.
    int pageWidth = 0;
    std::string page;  ///< Empty for a picture made while the game runs,
    Surface pixels;    ///< which has this instead.

    static Artwork from(Surface pixels, Vec2 points);
    static const Artwork& of(const Sprite& sprite) { return static_cast<const Artwork&>(sprite); }
};

class UnpackedPixels;

/// An artwork's pixels, for a moment. Baked ones are unpacked from their page, so they cost no memory before or after.
class ArtworkPixels {
public:
    /// Throws PageError, saying which file and why, when the page is missing, cut off or damaged. Nothing is drawn from
    /// such a page.
    explicit ArtworkPixels(const Artwork& artwork);
    ~ArtworkPixels();
    ArtworkPixels(const ArtworkPixels&) = delete;
    ArtworkPixels& operator=(const ArtworkPixels&) = delete;

    /// For reading only.
    SDL_Surface& surface() const { return *surface_; }

private:
    std::shared_ptr<const UnpackedPixels> unpacked_;
    Surface surface_;
};

}  // namespace crumb
