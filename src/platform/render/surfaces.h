// Pictures in memory, and the few things we do to their pixels. All have 32 bits a pixel, blue lowest.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <span>

#include "platform/core/math.h"

namespace crumb {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;
using Surface = SdlPtr<SDL_Surface>;

/// Left, top, right and bottom, in pixels.
using Borders = std::array<int, 4>;

/// Transparent black. Throws std::runtime_error when memory runs out.
Surface makeSurface(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888);

std::span<Uint32> row(SDL_Surface& surface, int y);

SDL_Color toSdl(Color color);

/// Scales smoothly by any factor. The source's colours must be premultiplied, or edges would darken.
void resample(SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Rect to);

/// Resamples corners, edges and middle each into their own place, so that only the middle stretches.
void resampleSliced(SDL_Surface& source, const Borders& from, SDL_Surface& target, const Borders& to);

/// Turns premultiplied colours into the plain ones that SDL blends.
void unpremultiply(SDL_Surface& surface);

void mirror(SDL_Surface& surface, bool horizontally, bool vertically);

/// The pixels of a picture that something else holds: where its first row begins, and the pixels from one row to
/// the next.
struct PixelRows {
    const Uint32* first = nullptr;
    int stride = 0;
};

/// How a picture or a colour is laid over what is there.
struct Cover {
    SDL_Color tint{255, 255, 255, 255};  ///< Scales colours and alpha alike.
    bool blended = true;                 ///< By alpha; otherwise the tinted colours replace what is there.
    bool opaque = false;                 ///< The picture's alpha is taken as whole, whatever it holds.
};

/// Draws a picture of plain colours as large as `place`, of the renderer's format, onto `target` within `clip`.
/// It gives the pixels that SDL's blending gives, to a step of rounding, and the same ones wherever the clip falls.
void paste(PixelRows picture, SDL_Surface& target, const SDL_Rect& place, const SDL_Rect& clip, const Cover& cover);
/// Fills the rectangle within `clip` with the colour.
void fill(SDL_Surface& target, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color colour, bool blended);

/// Fills `target` with `source` turned clockwise on the screen by so many degrees about its middle, each pixel
/// filtered from the four nearest. The target's corner lies at `corner` from the source's; what the source does not
/// reach is left clear. Both have plain colours, which `unpremultiply` has spread to the unseen pixels.
void turn(SDL_Surface& source, float clockwiseDegrees, SDL_Surface& target, glm::ivec2 corner);

}  // namespace crumb
