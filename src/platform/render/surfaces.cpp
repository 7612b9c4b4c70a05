#include "platform/render/surfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace crumb {
namespace {

/// Linear filtering reads two pixels for each one it writes, so it skips some when it shrinks by more than half.
int nextLength(int from, int to) {
    return std::max(to, (from + 1) / 2);
}

/// Where the three slices along one side begin and end.
std::array<int, 4> sliceEdges(int length, int first, int last) {
    return {0, first, length - last, length};
}

/// The pixel, or beyond the edge the colour of the nearest one with nothing of it seen.
Uint32 pixelAt(SDL_Surface& surface, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < surface.w && y < surface.h;
    const Uint32 pixel = row(surface, std::clamp(y, 0, surface.h - 1))[std::clamp(x, 0, surface.w - 1)];
    return inside ? pixel : pixel & 0xffffff;
}

/// Blends four pixels by weights that add up to 256, two channels at a time.
Uint32 blend(const std::array<Uint32, 4>& pixels, const std::array<Uint32, 4>& weights) {
    constexpr Uint32 kEvenChannels = 0x00ff00ff;
    Uint32 even = 0;
    Uint32 odd = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        even += (pixels[i] & kEvenChannels) * weights[i];
        odd += (pixels[i] >> 8 & kEvenChannels) * weights[i];
    }
    return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels);
}

}  // namespace

Surface makeSurface(int width, int height, Uint32 format) {
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)};
    if (!surface) throw std::runtime_error(SDL_GetError());
    return surface;
}

std::span<Uint32> row(SDL_Surface& surface, int y) {
    return {static_cast<Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4),
            static_cast<std::size_t>(surface.w)};
}

SDL_Color toSdl(Color color) {
    const glm::u8vec4 bytes = glm::clamp(glm::vec4{color.r, color.g, color.b, color.a}, 0.F, 1.F) * 255.F + 0.5F;
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

void resample(SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Rect to) {
    if (SDL_RectEmpty(&from) == SDL_TRUE || SDL_RectEmpty(&to) == SDL_TRUE) return;
    const SDL_Rect next{0, 0, nextLength(from.w, to.w), nextLength(from.h, to.h)};
    if (next.w == to.w && next.h == to.h) {
        SDL_SoftStretchLinear(&source, &from, &target, &to);
        return;
    }
    const Surface smaller = makeSurface(next.w, next.h);
    SDL_SoftStretchLinear(&source, &from, smaller.get(), nullptr);
    resample(*smaller, next, target, to);
}

void resampleSliced(SDL_Surface& source, const Borders& from, SDL_Surface& target, const Borders& to) {
    const auto fromX = sliceEdges(source.w, from[0], from[2]);
    const auto fromY = sliceEdges(source.h, from[1], from[3]);
    const auto toX = sliceEdges(target.w, to[0], to[2]);
    const auto toY = sliceEdges(target.h, to[1], to[3]);
    const auto slice = [](const auto& xs, const auto& ys, int x, int y) {
        return SDL_Rect{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Borders that meet, as on a pill, leave no middle: the pixels at their seam stretch instead.
            SDL_Rect part = slice(fromX, fromY, x, y);
            part.w = std::max(part.w, 1);
            part.h = std::max(part.h, 1);
            resample(source, part, target, slice(toX, toY, x, y));
        }
    }
}

void unpremultiply(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        // Unseen pixels take their neighbour's colour, or turning and stretching would blend black into the edges.
        Uint32 colour = 0;
        for (Uint32& pixel : row(surface, y)) {
            const Uint32 alpha = pixel >> 24;
            if (alpha == 255) {
                colour = pixel & 0xffffff;
            } else if (alpha != 0) {
                const Uint32 factor = (255 << 16) / alpha + 1;
                const auto channel = [&](int shift) {
                    return std::min(pixel >> shift & 255, alpha) * factor >> 16 << shift;
                };
                colour = channel(16) | channel(8) | channel(0);
            }
            pixel = alpha << 24 | colour;
        }
    }
}

void mirror(SDL_Surface& surface, bool horizontally, bool vertically) {
    for (int y = 0; horizontally && y < surface.h; ++y) std::ranges::reverse(row(surface, y));
    for (int y = 0; vertically && y < surface.h / 2; ++y) {
        std::ranges::swap_ranges(row(surface, y), row(surface, surface.h - 1 - y));
    }
}

void turn(SDL_Surface& source, float clockwiseDegrees, SDL_Surface& target, glm::ivec2 corner) {
    // Positions in 1/65536 of a pixel, and weights in 1/256.
    constexpr float kOne = 65536;
    constexpr int kFraction = 8;
    constexpr int kWhole = 16;
    if (source.w == 0 || source.h == 0) return;
    const float angle = glm::radians(clockwiseDegrees);
    const Vec2 across{std::cos(angle), -std::sin(angle)};
    const Vec2 down{std::sin(angle), std::cos(angle)};
    const Vec2 middle = Vec2{source.w, source.h} / 2.F;
    const auto fixed = [&](float at) { return static_cast<std::int32_t>(std::lround(at * kOne)); };
    const std::int32_t stepX = fixed(across.x);
    const std::int32_t stepU = fixed(across.y);
    const auto lastX = static_cast<unsigned>(source.w - 1);
    const auto lastY = static_cast<unsigned>(source.h - 1);
    for (int y = 0; y < target.h; ++y) {
        // From the middle of the target's pixel back to where it lies in the source, measured to pixel middles.
        const Vec2 offset = Vec2{corner} + Vec2{0.5F, 0.5F + static_cast<float>(y)} - middle;
        const Vec2 first = middle + across * offset.x + down * offset.y - 0.5F;
        std::int32_t x = fixed(first.x);
        std::int32_t u = fixed(first.y);
        for (Uint32& out : row(target, y)) {
            const int left = x >> kWhole;
            const int top = u >> kWhole;
            const auto right = static_cast<Uint32>(x >> kFraction & 255);
            const auto lower = static_cast<Uint32>(u >> kFraction & 255);
            x += stepX;
            u += stepU;
            const bool inside = static_cast<unsigned>(left) < lastX && static_cast<unsigned>(top) < lastY;
            if (!inside && (left < -1 || top < -1 || left >= source.w || top >= source.h)) {
                out = 0;
                continue;
            }
            const Uint32 both = right * lower >> kFraction;
            const Uint32 onlyRight = right * (256 - lower) >> kFraction;
            const Uint32 onlyLower = (256 - right) * lower >> kFraction;
            const std::array<Uint32, 4> weights{256 - both - onlyRight - onlyLower, onlyRight, onlyLower, both};
            if (inside) {
                const Uint32* above = row(source, top).data() + left;
                const Uint32* below = row(source, top + 1).data() + left;
                out = blend({above[0], above[1], below[0], below[1]}, weights);
            } else {
                out = blend({pixelAt(source, left, top), pixelAt(source, left + 1, top), pixelAt(source, left, top + 1),
                             pixelAt(source, left + 1, top + 1)},
                            weights);
            }
        }
    }
}

}  // namespace crumb
