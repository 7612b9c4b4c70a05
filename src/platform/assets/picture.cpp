#include "platform/assets/picture.h"

#include <SDL_image.h>
#include <stb/stb_image.h>

#include <map>

#include "platform/assets/artwork.h"

namespace crumb {
namespace {

constexpr int kJpegQuality = 90;
/// Larger pictures are kept at this size: no window shows more of them.
constexpr float kLongestSide = 1600;

/// A file of a few kilobytes can unpack to gigabytes, so the size is read from its header first.
bool isOfModestSize(std::string_view bytes) {
    constexpr long kMostPixels = 2048L * 2048;
    int width = 0;
    int height = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    return stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, nullptr) != 0 &&
           static_cast<long>(width) * height <= kMostPixels;
}

/// SDL keeps a thread's last error, and frees it by itself only for the threads that it started.
struct ErrorSweeper {
    ~ErrorSweeper() { SDL_TLSCleanup(); }
};

Surface decode(std::string_view bytes) {
    thread_local const ErrorSweeper atThreadExit;
    if (!isOfModestSize(bytes)) return nullptr;
    const Surface loaded{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)};
    if (!loaded || loaded->w <= 0 || loaded->h <= 0) return nullptr;
    return Surface{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
}

Artwork artworkFrom(SDL_Surface& picture) {
    SDL_PremultiplyAlpha(picture.w, picture.h, SDL_PIXELFORMAT_ARGB8888, picture.pixels, picture.pitch,
                         SDL_PIXELFORMAT_ARGB8888, picture.pixels, picture.pitch);
    const Vec2 size{picture.w, picture.h};
    const glm::ivec2 kept = glm::ceil(size * std::min(1.F, kLongestSide / std::max(size.x, size.y)));
    Surface pixels = makeSurface(kept.x, kept.y);
    resample(picture, picture.clip_rect, *pixels, pixels->clip_rect);
    return Artwork::from(std::move(pixels), size);
}

}  // namespace

const Sprite* decodePicture(std::string_view bytes) {
    static std::map<std::size_t, Artwork> byContent;
    const std::size_t content = std::hash<std::string_view>{}(bytes);
    if (!byContent.contains(content)) {
        const Surface picture = decode(bytes);
        if (!picture) return nullptr;
        byContent.emplace(content, artworkFrom(*picture));
    }
    return &byContent.at(content);
}

std::optional<std::string> encodeJpeg(std::string_view pictureBytes) {
    const Surface picture = decode(pictureBytes);
    if (!picture) return std::nullopt;
    const Surface onWhite = makeSurface(picture->w, picture->h);
    SDL_FillRect(onWhite.get(), nullptr, 0xffffffff);
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(picture.get(), nullptr, onWhite.get(), nullptr);

    // No JPEG is larger than its raw pixels and its tables.
    constexpr std::size_t kRoomForTables = 4096;
    std::string jpeg(static_cast<std::size_t>(onWhite->pitch) * onWhite->h + kRoomForTables, '\0');
    SDL_RWops* out = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    if (out == nullptr) return std::nullopt;
    const bool saved = IMG_SaveJPG_RW(onWhite.get(), out, 0, kJpegQuality) == 0;
    jpeg.resize(SDL_RWtell(out));
    SDL_RWclose(out);
    return saved ? std::optional{std::move(jpeg)} : std::nullopt;
}

}  // namespace crumb
