#include "platform/render/surfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CRUMB_WIDE_BLEND 1
#endif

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

/// The same for the four pixels of a square, two above and two below, a channel to each sixteen bits.
Uint32 blendSquare(const Uint32* above, const Uint32* below, const std::array<Uint32, 4>& weights) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const auto pair = [&](const Uint32* two) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(two)), zero);
    };
    const auto weightsOf = [](Uint32 left, Uint32 right) {
        return _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(left)), _mm_set1_epi16(static_cast<short>(right)));
    };
    // No sum passes 255 * 256, as the weights add up to 256.
    const __m128i sums = _mm_add_epi16(_mm_mullo_epi16(pair(above), weightsOf(weights[0], weights[1])),
                                       _mm_mullo_epi16(pair(below), weightsOf(weights[2], weights[3])));
    // The right column's weighted channels onto the left's. A whole-register byte shift wants its count written in,
    // which an unoptimised build, where the intrinsics are functions, cannot see through; this and the 64-bit shift
    // in turnFour need none.
    const __m128i sum = _mm_srli_epi16(_mm_add_epi16(sums, _mm_unpackhi_epi64(sums, zero)), 8);
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
#else
    return blend({above[0], above[1], below[0], below[1]}, weights);
#endif
}

#ifdef __SSE2__
/// What `turn` gives four pixels in a row, to the same bits as `blendSquare`, for those whose squares lie inside the
/// source or beyond its reach: the sums are alike, only made two products at a time. `x` and `u` are where the four
/// lie in the source, in 1/65536 of a pixel. Returns a bit for each of the others, whose squares cross the source's
/// edge, which are turned one by one.
int turnFour(SDL_Surface& source, __m128i x, __m128i u, Uint32* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i left = _mm_srai_epi32(x, 16);
    const __m128i top = _mm_srai_epi32(u, 16);
    const auto within = [](__m128i at, int first, int last) {
        return _mm_and_si128(_mm_cmpgt_epi32(at, _mm_set1_epi32(first - 1)), _mm_cmplt_epi32(at, _mm_set1_epi32(last)));
    };
    const auto lanes = [](__m128i mask) { return _mm_movemask_ps(_mm_castsi128_ps(mask)); };
    const int inside = lanes(_mm_and_si128(within(left, 0, source.w - 1), within(top, 0, source.h - 1)));
    // A square that does not reach the source at all gives nothing.
    const int near = lanes(_mm_and_si128(within(left, -1, source.w), within(top, -1, source.h)));
    if (near == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), zero);
        return 0;
    }
    // Weights in 1/256, each below 2^16 before its shift, so that products of sixteen bits are exact.
    const __m128i low = _mm_set1_epi32(255);
    const __m128i whole = _mm_set1_epi32(256);
    const __m128i right = _mm_and_si128(_mm_srli_epi32(x, 8), low);
    const __m128i lower = _mm_and_si128(_mm_srli_epi32(u, 8), low);
    const __m128i both = _mm_srli_epi32(_mm_mullo_epi16(right, lower), 8);
    const __m128i onlyRight = _mm_srli_epi32(_mm_mullo_epi16(right, _mm_sub_epi32(whole, lower)), 8);
    const __m128i onlyLower = _mm_srli_epi32(_mm_mullo_epi16(_mm_sub_epi32(whole, right), lower), 8);
    const __m128i first = _mm_sub_epi32(_mm_sub_epi32(_mm_sub_epi32(whole, both), onlyRight), onlyLower);
    // A pixel's two weights for each row of its square, in the halves of its lane.
    const __m128i aboveWeights = _mm_or_si128(first, _mm_slli_epi32(onlyRight, 16));
    const __m128i belowWeights = _mm_or_si128(onlyLower, _mm_slli_epi32(both, 16));
    alignas(16) std::int32_t lefts[4];
    alignas(16) std::int32_t tops[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lefts), left);
    _mm_store_si128(reinterpret_cast<__m128i*>(tops), top);
    const auto* pixels = static_cast<const Uint32*>(source.pixels);
    const int pitch = source.pitch / 4;
    // Two pixels side by side as their channels in pairs: the left one's blue beside the right one's, and so on.
    const auto pair = [&](const Uint32* two) {
        const __m128i side = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(two));
        return _mm_unpacklo_epi8(_mm_unpacklo_epi8(side, _mm_srli_epi64(side, 32)), zero);
    };
    const auto blendLane = [&]<int kLane>(std::integral_constant<int, kLane>) {
        if ((inside >> kLane & 1) == 0) {
            if ((near >> kLane & 1) == 0) out[kLane] = 0;
            return;
        }
        const Uint32* above = pixels + static_cast<std::ptrdiff_t>(tops[kLane]) * pitch + lefts[kLane];
        const __m128i sums =
            _mm_add_epi32(_mm_madd_epi16(pair(above), _mm_shuffle_epi32(aboveWeights, kLane * 0x55)),
                          _mm_madd_epi16(pair(above + pitch), _mm_shuffle_epi32(belowWeights, kLane * 0x55)));
        const __m128i channels = _mm_srli_epi32(sums, 8);
        out[kLane] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(channels, zero), zero)));
    };
    blendLane(std::integral_constant<int, 0>{});
    blendLane(std::integral_constant<int, 1>{});
    blendLane(std::integral_constant<int, 2>{});
    blendLane(std::integral_constant<int, 3>{});
    return near & ~inside;
}
#endif

constexpr Uint32 kAlpha = 0xff000000;

/// x / 255, rounded, for any x up to 255 * 255.
constexpr Uint32 over255(Uint32 x) {
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

/// Each channel times the tint's, over 255.
Uint32 tinted(Uint32 pixel, const SDL_Color& tint) {
    const auto channel = [&](int shift, Uint8 by) { return over255((pixel >> shift & 255) * by) << shift; };
    return channel(24, tint.a) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

/// The colour over what lies below, by its alpha: each channel is colour * alpha + below * (255 - alpha), over 255,
/// and the alpha is alpha + below's * (255 - alpha), over 255.
Uint32 over(Uint32 colour, Uint32 below) {
    const Uint32 alpha = colour >> 24;
    const Uint32 rest = 255 - alpha;
    const auto channel = [&](int shift, Uint32 own) {
        return over255(own * alpha + (below >> shift & 255) * rest) << shift;
    };
    return channel(24, 255) | channel(16, colour >> 16 & 255) | channel(8, colour >> 8 & 255) |
           channel(0, colour & 255);
}

bool untinted(const SDL_Color& tint) {
    return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
}

#ifdef CRUMB_WIDE_BLEND
/// x / 255, rounded, in each of sixteen channels.
__attribute__((target("avx2"))) __m256i over255Wide(__m256i x) {
    const __m256i rounded = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(rounded, _mm256_srli_epi16(rounded, 8)), 8);
}

/// Four pixels in sixteen bits a channel, two in each half, as `blendRow` blends two.
__attribute__((target("avx2"))) __m256i blendFour(__m256i colour, __m256i below, __m256i tint, bool plain) {
    const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    const __m256i full = _mm256_set1_epi16(255);
    if (!plain) colour = over255Wide(_mm256_mullo_epi16(colour, tint));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(colour, 0xff), 0xff);
    const __m256i own = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, colour), _mm256_and_si256(alphaLanes, full));
    return over255Wide(
        _mm256_add_epi16(_mm256_mullo_epi16(own, alpha), _mm256_mullo_epi16(below, _mm256_sub_epi16(full, alpha))));
}

/// The pixels of a row eight at a time, where the processor can; the same to the last bit as four at a time. Returns
/// how many it blended.
__attribute__((target("avx2"))) int blendEights(const Uint32* from, Uint32* to, int count, const SDL_Color& colours,
                                                Uint32 forced, bool plain) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(kAlpha));
    const __m256i forcedAlpha = _mm256_set1_epi32(static_cast<int>(forced));
    const __m256i tint =
        _mm256_setr_epi16(colours.b, colours.g, colours.r, colours.a, colours.b, colours.g, colours.r, colours.a,
                          colours.b, colours.g, colours.r, colours.a, colours.b, colours.g, colours.r, colours.a);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i colour =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)), forcedAlpha);
        const __m256i alpha = _mm256_and_si256(colour, alphas);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
        auto* out = reinterpret_cast<__m256i*>(to + i);
        if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphas)) == -1) {
            _mm256_storeu_si256(out, colour);
            continue;
        }
        const __m256i below = _mm256_loadu_si256(out);
        const __m256i low =
            blendFour(_mm256_unpacklo_epi8(colour, zero), _mm256_unpacklo_epi8(below, zero), tint, plain);
        const __m256i high =
            blendFour(_mm256_unpackhi_epi8(colour, zero), _mm256_unpackhi_epi8(below, zero), tint, plain);
        _mm256_storeu_si256(out, _mm256_packus_epi16(low, high));
    }
    return i;
}

const bool kBlendsEights = [] {
    // Before other constructors may have asked.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

/// One row of `over`, the same to the last bit whether eight, four pixels go at once or one.
void blendRow(const Uint32* from, Uint32* to, int count, const Cover& cover) {
    const bool plain = untinted(cover.tint);
    const Uint32 forced = cover.opaque ? kAlpha : 0;
    int i = 0;
#ifdef CRUMB_WIDE_BLEND
    if (kBlendsEights) i = blendEights(from, to, count, cover.tint, forced, plain);
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(kAlpha));
    const __m128i forcedAlpha = _mm_set1_epi32(static_cast<int>(forced));
    const __m128i tint = _mm_setr_epi16(cover.tint.b, cover.tint.g, cover.tint.r, cover.tint.a, cover.tint.b,
                                        cover.tint.g, cover.tint.r, cover.tint.a);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const auto divide = [&](__m128i x) {
        const __m128i rounded = _mm_add_epi16(x, half);
        return _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8);
    };
    // Two pixels in sixteen bits a channel.
    const auto blendTwo = [&](__m128i colour, __m128i below) {
        if (!plain) colour = divide(_mm_mullo_epi16(colour, tint));
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, 0xff), 0xff);
        const __m128i own = _mm_or_si128(_mm_andnot_si128(alphaLanes, colour), _mm_and_si128(alphaLanes, full));
        return divide(_mm_add_epi16(_mm_mullo_epi16(own, alpha), _mm_mullo_epi16(below, _mm_sub_epi16(full, alpha))));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i colour = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), forcedAlpha);
        const __m128i alpha = _mm_and_si128(colour, alphas);
        // Most pixels of a figure are either clear or whole.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
        auto* out = reinterpret_cast<__m128i*>(to + i);
        if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphas)) == 0xffff) {
            _mm_storeu_si128(out, colour);
            continue;
        }
        const __m128i below = _mm_loadu_si128(out);
        const __m128i low = blendTwo(_mm_unpacklo_epi8(colour, zero), _mm_unpacklo_epi8(below, zero));
        const __m128i high = blendTwo(_mm_unpackhi_epi8(colour, zero), _mm_unpackhi_epi8(below, zero));
        _mm_storeu_si128(out, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        const Uint32 colour = plain ? from[i] | forced : tinted(from[i] | forced, cover.tint);
        if ((colour & kAlpha) != 0) to[i] = over(colour, to[i]);
    }
}

void copyRow(const Uint32* from, Uint32* to, int count, const Cover& cover) {
    if (untinted(cover.tint)) {
        std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Uint32));
        return;
    }
    for (int i = 0; i < count; ++i) to[i] = tinted(from[i], cover.tint);
}

/// The part of the rectangle that lies within both the clip and the surface.
bool within(const SDL_Rect& rect, const SDL_Rect& clip, const SDL_Surface& surface, SDL_Rect& shown) {
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    return SDL_IntersectRect(&rect, &clip, &shown) == SDL_TRUE && SDL_IntersectRect(&shown, &whole, &shown) == SDL_TRUE;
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

void paste(PixelRows picture, SDL_Surface& target, const SDL_Rect& place, const SDL_Rect& clip, const Cover& cover) {
    SDL_Rect shown{};
    if (!within(place, clip, target, shown)) return;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        const Uint32* from =
            picture.first + static_cast<std::ptrdiff_t>(y - place.y) * picture.stride + (shown.x - place.x);
        Uint32* to = row(target, y).data() + shown.x;
        if (cover.blended) {
            blendRow(from, to, shown.w, cover);
        } else {
            copyRow(from, to, shown.w, cover);
        }
    }
}

void fill(SDL_Surface& target, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color colour, bool blended) {
    constexpr int kRun = 64;
    SDL_Rect shown{};
    if (!within(rect, clip, target, shown)) return;
    std::array<Uint32, kRun> run{};
    run.fill(Uint32{colour.a} << 24 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b);
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        Uint32* to = row(target, y).data() + shown.x;
        for (int x = 0; x < shown.w; x += kRun) {
            const int count = std::min(kRun, shown.w - x);
            if (blended) {
                blendRow(run.data(), to + x, count, {});
            } else {
                std::copy_n(run.data(), count, to + x);
            }
        }
    }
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
    // One target pixel, from the square of source pixels about where it lies.
    const auto turned = [&](std::int32_t x, std::int32_t u) -> Uint32 {
        const int left = x >> kWhole;
        const int top = u >> kWhole;
        const auto right = static_cast<Uint32>(x >> kFraction & 255);
        const auto lower = static_cast<Uint32>(u >> kFraction & 255);
        const bool inside = static_cast<unsigned>(left) < lastX && static_cast<unsigned>(top) < lastY;
        if (!inside && (left < -1 || top < -1 || left >= source.w || top >= source.h)) return 0;
        const Uint32 both = right * lower >> kFraction;
        const Uint32 onlyRight = right * (256 - lower) >> kFraction;
        const Uint32 onlyLower = (256 - right) * lower >> kFraction;
        const std::array<Uint32, 4> weights{256 - both - onlyRight - onlyLower, onlyRight, onlyLower, both};
        if (inside) return blendSquare(row(source, top).data() + left, row(source, top + 1).data() + left, weights);
        return blend({pixelAt(source, left, top), pixelAt(source, left + 1, top), pixelAt(source, left, top + 1),
                      pixelAt(source, left + 1, top + 1)},
                     weights);
    };
    for (int y = 0; y < target.h; ++y) {
        // From the middle of the target's pixel back to where it lies in the source, measured to pixel middles.
        const Vec2 offset = Vec2{corner} + Vec2{0.5F, 0.5F + static_cast<float>(y)} - middle;
        const Vec2 first = middle + across * offset.x + down * offset.y - 0.5F;
        std::int32_t x = fixed(first.x);
        std::int32_t u = fixed(first.y);
        const std::span<Uint32> out = row(target, y);
        std::size_t done = 0;
#ifdef __SSE2__
        const __m128i stepsX = _mm_setr_epi32(0, stepX, 2 * stepX, 3 * stepX);
        const __m128i stepsU = _mm_setr_epi32(0, stepU, 2 * stepU, 3 * stepU);
        for (; done + 4 <= out.size(); done += 4) {
            const int edges = turnFour(source, _mm_add_epi32(_mm_set1_epi32(x), stepsX),
                                       _mm_add_epi32(_mm_set1_epi32(u), stepsU), &out[done]);
            for (std::size_t i = 0; edges != 0 && i < 4; ++i) {
                const auto step = static_cast<std::int32_t>(i);
                if ((edges >> i & 1) != 0) out[done + i] = turned(x + step * stepX, u + step * stepU);
            }
            x += 4 * stepX;
            u += 4 * stepU;
        }
#endif
        for (; done < out.size(); ++done) {
            out[done] = turned(x, u);
            x += stepX;
            u += stepU;
        }
    }
}

}  // namespace crumb
