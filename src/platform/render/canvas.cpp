#include "platform/render/canvas.h"

#include <algorithm>
#include <glm/gtx/rotate_vector.hpp>

namespace crumb {
namespace {

constexpr Color kBars = rgb(0x2e0f1d);
/// Unused copies of sprites are kept while all of them together would cover the picture no more often than this.
constexpr float kScreensOfCopies = 10;
constexpr long kFramesTextIsKept = 45;
/// A sprite that is drawn larger is stretched from a copy of this size.
constexpr int kLargestCopy = 4096;
constexpr float kLargestSpritePoints = 20000;
constexpr float kLargestFontPixels = 320;

/// Halves go up on both sides of zero, so a sprite keeps its size as it crosses the picture's edge.
glm::ivec2 nearest(Vec2 pixels) {
    return glm::floor(pixels + 0.5F);
}

void setDrawColor(SDL_Renderer& renderer, Color color) {
    const SDL_Color bytes = toSdl(color);
    SDL_SetRenderDrawColor(&renderer, bytes.r, bytes.g, bytes.b, bytes.a);
}

/// `solid`: the shape itself lets nothing show through.
void setLook(SDL_Texture* texture, const Artwork& artwork, Color color, bool solid) {
    const SDL_Color tint = toSdl(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const bool plainCopy = solid && tint.a == SDL_ALPHA_OPAQUE && artwork.coverage == Coverage::Opaque;
    SDL_SetTextureBlendMode(texture, plainCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool mayShow(const SpriteDraw& sprite, const Rect& clip) {
    const float diagonal = glm::length(sprite.size);
    return sprite.sprite != nullptr && sprite.color.a > 0 && diagonal < kLargestSpritePoints &&
           Rect::around(sprite.centre, sprite.angle == 0 ? sprite.size : Vec2{diagonal}).overlaps(clip);
}

/// Text is set as finely as the art is baked. It is set anew only once it has grown well beyond that, not at every
/// step of a pulse.
float densityFor(const TextDraw& text, float pixelsPerPoint) {
    const float scale = std::max(std::abs(text.scale.x), std::abs(text.scale.y));
    const float growth = scale < 1.6F ? 1 : std::exp2(std::round(std::log2(scale)));
    return std::min(std::max(kArtDensity, pixelsPerPoint) * growth, kLargestFontPixels / text.style.size);
}

/// From the label's place to the middle of its picture, whose outline juts out beyond the letters.
float shiftFor(const TextStyle& style, float width) {
    if (style.align == Align::Centre) return 0;
    return (width / 2 - style.outline) * (style.align == Align::Left ? 1.F : -1.F);
}

}  // namespace

SDL_Rect letterbox(glm::ivec2 windowSize) {
    const Vec2 fits = Vec2{windowSize} / kScreenSize;
    const glm::ivec2 size = glm::max(nearest(kScreenSize * std::min(fits.x, fits.y)), 1);
    const glm::ivec2 corner = (windowSize - size) / 2;
    return {corner.x, corner.y, size.x, size.y};
}

void Canvas::draw(const DrawList& list) {
    beginFrame();
    for (const DrawItem& item : list) {
        if (item.clip != clip_) clipTo(item.clip);
        if (!clip_.overlaps(kWholeScreen) || clip_.size().x <= 0 || clip_.size().y <= 0) continue;
        std::visit([this](const auto& shape) { draw(shape); }, item.shape);
    }
    endFrame();
}

void Canvas::beginFrame() {
    glm::ivec2 output{0};
    SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
    const SDL_Rect picture = letterbox(output);
    pixelsPerPoint_ = Vec2{picture.w, picture.h} / kScreenSize;
    SDL_RenderSetViewport(&renderer_, &picture);
    clipTo(kWholeScreen);
    setDrawColor(renderer_, kBars);
    SDL_RenderClear(&renderer_);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void Canvas::endFrame() {
    SDL_RenderFlush(&renderer_);
    std::erase_if(texts_, [this](const auto& entry) {
        const bool stale = frame_ - entry.second.lastUsed > kFramesTextIsKept;
        if (stale) copies_.forget(entry.second.artwork);
        return stale;
    });
    const Vec2 screen = kScreenSize * pixelsPerPoint_;
    copies_.endFrame(std::lround(screen.x * screen.y * kScreensOfCopies));
    ++frame_;
}

void Canvas::clipTo(const Rect& clip) {
    clip_ = clip;
    SDL_Rect pixels = toPixels(clip.clippedTo(kWholeScreen));
    // To SDL an empty rectangle may mean no clipping at all.
    if (SDL_RectEmpty(&pixels) == SDL_TRUE) pixels = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(&renderer_, &pixels);
}

void Canvas::draw(const SpriteDraw& sprite) {
    if (!mayShow(sprite, clip_)) return;
    const SDL_Rect place = placeOf(sprite);
    if (SDL_RectEmpty(&place) == SDL_TRUE) return;

    const Artwork& artwork = Artwork::of(*sprite.sprite);
    const glm::ivec2 size = glm::min(glm::ivec2{place.w, place.h}, kLargestCopy);
    SDL_Texture* copy = copies_.get(artwork, {size, glm::lessThan(sprite.size, Vec2{0}), bordersOf(sprite, size)});
    setLook(copy, artwork, sprite.color, sprite.angle == 0);
    SDL_RenderCopyEx(&renderer_, copy, nullptr, &place, -sprite.angle, nullptr, SDL_FLIP_NONE);
}

void Canvas::draw(const RectDraw& rect) {
    const SDL_Rect pixels = toPixels(rect.rect.clippedTo(kWholeScreen));
    if (rect.color.a <= 0 || SDL_RectEmpty(&pixels) == SDL_TRUE) return;
    setDrawColor(renderer_, rect.color);
    SDL_RenderFillRect(&renderer_, &pixels);
}

void Canvas::draw(const TextDraw& text) {
    const float alpha = text.alpha * text.style.color.a;
    const bool shows = !text.text.empty() && text.style.size > 0 && alpha > 0 && text.scale.x * text.scale.y != 0;
    if (!shows) return;
    const Artwork& artwork = artworkOf(text);
    const Vec2 shift{shiftFor(text.style, artwork.size.x) * text.scale.x, 0};
    draw(SpriteDraw{.sprite = &artwork,
                    .centre = text.at + glm::rotate(shift, glm::radians(text.angle)),
                    .size = artwork.size * text.scale,
                    .angle = text.angle,
                    .color = Color{}.withAlpha(alpha)});
}

void Canvas::draw(const MeshDraw& mesh) {
    vertices_.clear();
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec2 at = toPixels(vertex.at);
        const Vec2 uv = glm::clamp(vertex.uv, 0.F, 1.F);
        vertices_.push_back({{at.x, at.y}, toSdl(vertex.color), {uv.x, uv.y}});
    }
    SDL_Texture* copy = nullptr;
    if (mesh.sprite != nullptr) {
        const Artwork& artwork = Artwork::of(*mesh.sprite);
        const glm::ivec2 size = glm::clamp(nearest(artwork.size * pixelsPerPoint_), 1, kLargestCopy);
        copy = copies_.get(artwork, {.size = size, .borders = bordersOf({.sprite = mesh.sprite}, size)});
        setLook(copy, artwork, {}, std::ranges::all_of(mesh.vertices, [](const auto& v) { return v.color.a >= 1; }));
    }
    SDL_RenderGeometry(&renderer_, copy, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

const Artwork& Canvas::artworkOf(const TextDraw& text) {
    TextStyle style = text.style;
    style.color.a = 1;
    const float density = densityFor(text, pixelsPerPoint_.x);
    const auto [first, last] = texts_.equal_range(text.text);
    auto found = std::find_if(
        first, last, [&](const auto& entry) { return entry.second.density == density && entry.second.style == style; });
    if (found == last)
        found = texts_.emplace(text.text, SetText{style, density, typesetter_.set(text.text, style, density)});
    found->second.lastUsed = frame_;
    return found->second.artwork;
}

/// A tile's edges go to the nearest pixels, where its neighbours' do. Anything else keeps one size wherever it is.
SDL_Rect Canvas::placeOf(const SpriteDraw& sprite) const {
    if (Artwork::of(*sprite.sprite).coverage != Coverage::Figure && sprite.angle == 0) {
        // The nudge keeps two sums for one shared edge from falling on either side of a half.
        constexpr float kNudge = 0.01F;
        return toPixels(Rect::around(sprite.centre + kNudge, sprite.size));
    }
    const glm::ivec2 size = nearest(glm::abs(sprite.size) * pixelsPerPoint_);
    const glm::ivec2 corner = nearest(toPixels(sprite.centre) - Vec2{size} / 2.F);
    return {corner.x, corner.y, size.x, size.y};
}

/// Borders that do not fit shrink together, so that round corners stay round.
Borders Canvas::bordersOf(const SpriteDraw& sprite, glm::ivec2 size) const {
    if (sprite.sprite->slice == glm::vec4{0}) return {};
    const glm::vec4 wanted = sprite.sprite->slice * std::abs(sprite.sliceScale) * pixelsPerPoint_.x;
    const Vec2 first{wanted[0], wanted[1]};
    const Vec2 last{wanted[2], wanted[3]};
    const Vec2 room = Vec2{size} / glm::max(first + last, 1.F);
    const float share = std::min({1.F, room.x, room.y});
    const glm::ivec2 leftTop = nearest(first * share);
    const glm::ivec2 rightBottom = glm::min(nearest(last * share), size - leftTop);
    return {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
}

SDL_Rect Canvas::toPixels(const Rect& rect) const {
    const glm::ivec2 topLeft = nearest(toPixels(Vec2{rect.min.x, rect.max.y}));
    const glm::ivec2 size = nearest(toPixels(Vec2{rect.max.x, rect.min.y})) - topLeft;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

}  // namespace crumb
