#include "platform/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/rotate_vector.hpp>
#include <limits>
#include <optional>

namespace crumb {
namespace {

constexpr Color kBars = rgb(0x2e0f1d);
/// Unused copies of sprites are kept while all of them together would cover the picture no more often than this.
constexpr float kScreensOfCopies = 10;
constexpr long kFramesTextIsKept = 45;
/// A sprite that is drawn larger is stretched from a copy of this size, or of the renderer's largest texture.
constexpr int kLargestCopy = 4096;
constexpr float kLargestSpritePoints = 20000;
constexpr float kLargestFontPixels = 320;
/// When more than this share of the picture has changed, all of it is drawn, which costs less than many parts.
constexpr double kShareDrawnAll = 0.5;
/// What the look of a plain rectangle names as its art.
constexpr char kRectArt = 0;

/// Halves go up on both sides of zero, so a sprite keeps its size as it crosses the picture's edge.
glm::ivec2 nearest(Vec2 pixels) {
    return glm::floor(pixels + 0.5F);
}

void setDrawColor(SDL_Renderer& renderer, Color color) {
    const SDL_Color bytes = toSdl(color);
    SDL_SetRenderDrawColor(&renderer, bytes.r, bytes.g, bytes.b, bytes.a);
}

/// A copy of opaque art, upright and not made clearer, hides all that is below it.
bool hidesBelow(const Artwork& artwork, float angle, SDL_Color tint) {
    return angle == 0 && tint.a == SDL_ALPHA_OPAQUE && artwork.coverage == Coverage::Opaque;
}

/// `plainCopy`: what is below needs no blending with it, as it hides all of it.
void setLook(SDL_Texture* texture, Color color, bool plainCopy) {
    const SDL_Color tint = toSdl(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, plainCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool mayShow(const SpriteDraw& sprite, const Rect& clip) {
    const float diagonal = glm::length(sprite.size);
    return sprite.sprite != nullptr && sprite.color.a > 0 && diagonal < kLargestSpritePoints &&
           Rect::around(sprite.centre, sprite.angle == 0 ? sprite.size : Vec2{diagonal}).overlaps(clip);
}

/// Whether anything can show through a clip.
bool mayDraw(const Rect& clip) {
    return clip.overlaps(kWholeScreen) && clip.size().x > 0 && clip.size().y > 0;
}

bool showsText(const TextDraw& text) {
    const float alpha = text.alpha * text.style.color.a;
    return !text.text.empty() && text.style.size > 0 && alpha > 0 && text.scale.x * text.scale.y != 0;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

/// The pixels from one corner to the other; all of them when the corners are not numbers.
SDL_Rect spanOf(Vec2 low, Vec2 high) {
    constexpr float kFar = 1 << 20;
    if (!std::isfinite(low.x + low.y + high.x + high.y)) return {-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
    const glm::ivec2 first = glm::floor(glm::clamp(low, -kFar, kFar));
    const glm::ivec2 last = glm::ceil(glm::clamp(high, -kFar, kFar));
    return {first.x, first.y, last.x - first.x, last.y - first.y};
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

/// The pixels of a texture that the renderer keeps in memory, for as long as this lives.
struct LockedPixels {
    explicit LockedPixels(SDL_Texture& locked) : texture(locked) {
        void* pixels = nullptr;
        int pitch = 0;
        glm::ivec2 size{0};
        if (SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y) != 0 ||
            SDL_LockTexture(&texture, nullptr, &pixels, &pitch) != 0)
            return;
        surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) SDL_UnlockTexture(&texture);
    }
    ~LockedPixels() {
        if (surface) SDL_UnlockTexture(&texture);
    }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;

    SDL_Texture& texture;
    Surface surface;
};

}  // namespace

SDL_Rect letterbox(glm::ivec2 windowSize) {
    const Vec2 fits = Vec2{windowSize} / kScreenSize;
    const glm::ivec2 size = glm::max(nearest(kScreenSize * std::min(fits.x, fits.y)), 1);
    const glm::ivec2 corner = (windowSize - size) / 2;
    return {corner.x, corner.y, size.x, size.y};
}

Canvas::Canvas(SDL_Renderer& renderer, std::function<SDL_Surface*()> pixels)
    : renderer_(renderer), pixelsOf_(std::move(pixels)), copies_(renderer) {
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(&renderer, &info) == 0;
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // None is given where there is no limit.
    const auto within = [](int largest) { return largest > 0 ? std::min(largest, kLargestCopy) : kLargestCopy; };
    if (known) largestCopy_ = {within(info.max_texture_width), within(info.max_texture_height)};
}

void Canvas::draw(DrawList list) {
    beginFrame();
    next_.clear();
    shown_.clear();
    drawAll(list);
    endFrame();
    shownList_ = std::move(list);
    kept_ = drewAll_ = true;
    known_ = false;
    shownPicture_ = -1;
}

bool Canvas::drawIfChanged(Picture picture) {
    beginFrame();
    matchItems(picture);
    bool changed = drewAll_;
    if (!changed) {
        const ChangedParts parts = changedParts();
        changed = parts.all || !parts.damage.empty();
    }
    if (changed) drawAll(picture.list);
    endFrame();
    shownList_ = std::move(picture.list);
    std::swap(shown_, next_);
    kept_ = known_ = true;
    drewAll_ = changed;
    return changed;
}

const std::vector<SDL_Rect>& Canvas::drawChanges(DrawList list) {
    beginFrame();
    matchItems(list);
    shownPicture_ = -1;
    return drawFound(std::move(list));
}

const std::vector<SDL_Rect>& Canvas::drawChanges(Picture picture) {
    beginFrame();
    matchItems(picture);
    return drawFound(std::move(picture.list));
}

void Canvas::matchItems(const Picture& picture) {
    const bool follows = picture.follows >= 0 && picture.follows == shownPicture_;
    if (follows && picture.origins.size() == picture.list.size())
        matchItems(picture.list, picture.origins);
    else
        matchItems(picture.list);
    shownPicture_ = picture.serial;
}

ChangedParts Canvas::changedParts() const {
    const long enough = std::lround(picture_.w * static_cast<double>(picture_.h) * kShareDrawnAll);
    return crumb::changedParts<Shown>(shown_, next_, continues_, enough);
}

const std::vector<SDL_Rect>& Canvas::drawFound(DrawList list) {
    changed_.clear();
    if (!drewAll_) {
        const ChangedParts parts = changedParts();
        drewAll_ = parts.all;
        for (SDL_Rect area : parts.damage.rects()) {
            drawWithin(list, area);
            area.x += picture_.x;
            area.y += picture_.y;
            changed_.push_back(area);
        }
    }
    if (drewAll_) {
        drawAll(list);
        changed_.assign(1, {0, 0, output_.x, output_.y});
    }
    endFrame();
    shownList_ = std::move(list);
    std::swap(shown_, next_);
    kept_ = true;
    known_ = true;
    return changed_;
}

void Canvas::beginFrame() {
    glm::ivec2 output{0};
    SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
    const SDL_Rect picture = letterbox(output);
    if (output != output_ || SDL_RectEquals(&picture, &picture_) == SDL_FALSE) redrawAll();
    output_ = output;
    picture_ = picture;
    pixelsPerPoint_ = Vec2{picture.w, picture.h} / kScreenSize;
    // SDL blends a pixel at a time, and at several times the cost.
    pixels_ = software_ && pixelsOf_ ? pixelsOf_() : nullptr;
    const Uint32 format = pixels_ ? pixels_->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if ((format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) || pixels_->w != output.x ||
        pixels_->h != output.y || SDL_MUSTLOCK(pixels_))
        pixels_ = nullptr;
    SDL_RenderSetViewport(&renderer_, &picture);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

/// Matches the items of the two lists in their order. An item without its like among the next few of the last list
/// has come or changed, and those that it skips have gone or changed.
void Canvas::matchItems(const DrawList& list) {
    constexpr std::size_t kLookAhead = 24;
    next_.clear();
    next_.reserve(list.size());
    continues_.assign(list.size(), -1);
    drewAll_ = !kept_ || !known_;
    std::size_t old = 0;
    for (std::size_t here = 0; here < list.size(); ++here) {
        const DrawItem& item = list[here];
        if (drewAll_) {
            next_.push_back(shownOf(item));
            continue;
        }
        const std::size_t end = std::min(shownList_.size(), old + kLookAhead);
        bool looked = false;
        std::size_t same = old;
        for (; same < end; ++same) {
            if (shownList_[same] == item) break;
            // Most motion at rest is less than a pixel a frame.
            if (!looked) next_.push_back(shownOf(item));
            looked = true;
            if (next_[here].look.art != nullptr && next_[here].look == shown_[same].look) break;
        }
        if (!looked) next_.push_back(same == end ? shownOf(item) : shown_[same]);
        if (same == end) continue;
        continues_[here] = static_cast<std::int32_t>(same);
        old = same + 1;
    }
}

/// Painting has told which items are as they were; of the others, one that stands where an item stood that looked
/// alike shows what that one showed.
void Canvas::matchItems(const DrawList& list, const std::vector<Origin>& origins) {
    drewAll_ = !kept_ || !known_;
    if (drewAll_) return matchItems(list);
    next_.clear();
    next_.reserve(list.size());
    continues_.assign(list.size(), -1);
    for (std::size_t here = 0; here < list.size(); ++here) {
        const Origin origin = origins[here];
        const bool had = origin.before >= 0 && static_cast<std::size_t>(origin.before) < shown_.size();
        const auto before = static_cast<std::size_t>(origin.before);
        if (had && origin.same) {
            next_.push_back(shown_[before]);
            continues_[here] = origin.before;
            continue;
        }
        next_.push_back(shownOf(list[here]));
        if (had && next_.back().look.art != nullptr && next_.back().look == shown_[before].look)
            continues_[here] = origin.before;
    }
}

Canvas::Shown Canvas::shownOf(const DrawItem& item) {
    if (!mayDraw(item.clip)) return {};
    Shown shown;
    const SDL_Rect clip = toPixels(item.clip.clippedTo(kWholeScreen));
    shown.look.clip = {clip.x, clip.y, clip.w, clip.h};
    const auto ofSprite = [&](const SpriteDraw& sprite, const void* art) -> SDL_Rect {
        if (!mayShow(sprite, item.clip)) return {};
        const SDL_Rect place = placeOf(sprite);
        const SDL_Color tint = toSdl(sprite.color);
        shown.look.art = art;
        shown.look.place = {place.x, place.y, place.w, place.h};
        shown.look.form = formOf(sprite, place);
        shown.look.tint = {tint.r, tint.g, tint.b, tint.a};
        shown.look.angle = sprite.angle;
        shown.solid = hidesBelow(Artwork::of(*sprite.sprite), sprite.angle, tint);
        return reachOf(sprite);
    };
    const SDL_Rect reach = std::visit(
        [&](const auto& shape) -> SDL_Rect {
            using Kind = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Kind, SpriteDraw>) {
                return ofSprite(shape, shape.sprite);
            } else if constexpr (std::is_same_v<Kind, RectDraw>) {
                const SDL_Rect place = toPixels(shape.rect.clippedTo(kWholeScreen));
                const SDL_Color tint = toSdl(shape.color);
                shown.look = {.art = &kRectArt,
                              .place = {place.x, place.y, place.w, place.h},
                              .clip = shown.look.clip,
                              .tint = {tint.r, tint.g, tint.b, tint.a}};
                shown.solid = tint.a == SDL_ALPHA_OPAQUE;
                return tint.a == 0 ? SDL_Rect{} : place;
            } else if constexpr (std::is_same_v<Kind, TextDraw>) {
                if (!showsText(shape)) return {};
                shown.text = &setTextOf(shape);
                return ofSprite(spriteOf(shape, shown.text->artwork), &shown.text->artwork);
            } else {
                return reachOf(shape);
            }
        },
        item.shape);
    const SDL_Rect picture{0, 0, picture_.w, picture_.h};
    SDL_Rect within{};
    if (SDL_IntersectRect(&reach, &clip, &within) == SDL_TRUE) SDL_IntersectRect(&within, &picture, &shown.place);
    return shown;
}

void Canvas::drawAll(const DrawList& list) {
    clipTo(kWholeScreen);
    const std::optional<std::size_t> hiding = firstSeenIn(list, {0, 0, picture_.w, picture_.h});
    // The bars beside the picture are drawn in any case.
    if (pixels_) {
        makeCopies(list, hiding.value_or(0));
        fill(*pixels_, {0, 0, output_.x, output_.y}, {0, 0, output_.x, output_.y}, toSdl(kBars), false);
    } else {
        setDrawColor(renderer_, kBars);
        SDL_RenderClear(&renderer_);
        queued_ = true;
    }
    for (std::size_t i = hiding.value_or(0); i < list.size(); ++i) {
        const DrawItem& item = list[i];
        if (item.clip != clip_) clipTo(item.clip);
        if (!mayDraw(clip_)) continue;
        std::visit([this](const auto& shape) { draw(shape); }, item.shape);
    }
}

/// A copy is filtered from its sprite's pixels, unpacked for a moment. Were the window's pixels drawn on between the
/// copies, a picture drawn whole, as a level's first, would need the memory of both at once.
void Canvas::makeCopies(const DrawList& list, std::size_t first) {
    for (std::size_t i = first; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        std::optional<SpriteDraw> sprite;
        if (const auto* own = std::get_if<SpriteDraw>(&item.shape)) sprite = *own;
        const auto* text = std::get_if<TextDraw>(&item.shape);
        if (text && showsText(*text)) sprite = spriteOf(*text, setTextOf(*text).artwork);
        if (!sprite || !mayDraw(item.clip) || !mayShow(*sprite, item.clip)) continue;
        const SDL_Rect place = placeOf(*sprite);
        if (SDL_RectEmpty(&place) == SDL_FALSE) copies_.get(Artwork::of(*sprite->sprite), formOf(*sprite, place));
    }
}

/// Drawing clipped to a part gives there the very pixels that drawing everything would.
void Canvas::drawWithin(const DrawList& list, const SDL_Rect& area) {
    const std::optional<std::size_t> hiding = firstSeenIn(list, area);
    // Filling first would only be drawn over, and costs more than it seems: SDL fills past the cache.
    if (!hiding && pixels_) {
        drawQueued();
        fill(*pixels_, onPixels(area), onPixels(area), toSdl(kBars), false);
    } else if (!hiding) {
        queued_ = true;
        SDL_RenderSetClipRect(&renderer_, &area);
        setDrawColor(renderer_, kBars);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(&renderer_, &area);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    }
    for (std::size_t i = hiding.value_or(0); i < list.size(); ++i) {
        if (SDL_HasIntersection(&next_[i].place, &area) == SDL_FALSE) continue;
        clipTo(list[i].clip, &area);
        std::visit([this](const auto& shape) { draw(shape); }, list[i].shape);
    }
}

/// The last item that hides all of the area, below which nothing needs drawing there.
std::optional<std::size_t> Canvas::firstSeenIn(const DrawList& list, const SDL_Rect& area) const {
    const bool placesKnown = next_.size() == list.size();
    for (std::size_t i = list.size(); i-- > 0;) {
        if (placesKnown ? next_[i].solid && contains(next_[i].place, area) : hides(list[i], area)) return i;
    }
    return std::nullopt;
}

/// Whether the item leaves nothing of what lies below it to be seen in the area.
bool Canvas::hides(const DrawItem& item, const SDL_Rect& area) const {
    SDL_Rect covered{};
    if (const auto* sprite = std::get_if<SpriteDraw>(&item.shape)) {
        const bool solid = sprite->sprite != nullptr && mayShow(*sprite, item.clip) &&
                           hidesBelow(Artwork::of(*sprite->sprite), sprite->angle, toSdl(sprite->color));
        if (!solid) return false;
        covered = placeOf(*sprite);
    } else if (const auto* rect = std::get_if<RectDraw>(&item.shape)) {
        if (toSdl(rect->color).a != SDL_ALPHA_OPAQUE) return false;
        covered = toPixels(rect->rect.clippedTo(kWholeScreen));
    } else {
        return false;
    }
    const SDL_Rect clip = toPixels(item.clip.clippedTo(kWholeScreen));
    SDL_Rect seen{};
    return SDL_IntersectRect(&covered, &clip, &seen) == SDL_TRUE && contains(seen, area);
}

void Canvas::endFrame() {
    drawQueued();
    // Text that shows is kept, though it may not have been drawn again for a while.
    for (const Shown& shown : next_) {
        if (shown.text) shown.text->lastUsed = frame_;
    }
    std::erase_if(texts_, [this](const auto& entry) {
        const bool stale = frame_ - entry.second.lastUsed > kFramesTextIsKept;
        if (stale) copies_.forget(entry.second.artwork);
        return stale;
    });
    const Vec2 screen = kScreenSize * pixelsPerPoint_;
    copies_.endFrame(std::lround(screen.x * screen.y * kScreensOfCopies));
    ++frame_;
}

void Canvas::clipTo(const Rect& clip, const SDL_Rect* within) {
    clip_ = clip;
    SDL_Rect pixels = toPixels(clip.clippedTo(kWholeScreen));
    if (within != nullptr && SDL_IntersectRect(&pixels, within, &pixels) == SDL_FALSE) pixels = {};
    if (SDL_RectEmpty(&pixels) == SDL_TRUE) pixels = {};
    clipPixels_ = pixels;
    // To SDL an empty rectangle may mean no clipping at all.
    if (SDL_RectEmpty(&pixels) == SDL_TRUE) pixels = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(&renderer_, &pixels);
}

void Canvas::drawQueued() {
    if (queued_) SDL_RenderFlush(&renderer_);
    queued_ = false;
}

bool Canvas::paste(SDL_Texture& texture, const SDL_Rect& place, const Cover& cover) {
    void* first = nullptr;
    int pitch = 0;
    if (!pixels_ || SDL_LockTexture(&texture, nullptr, &first, &pitch) != 0) return false;
    drawQueued();
    crumb::paste({static_cast<const Uint32*>(first), pitch / 4}, *pixels_, onPixels(place), onPixels(clipPixels_),
                 cover);
    SDL_UnlockTexture(&texture);
    return true;
}

void Canvas::draw(const SpriteDraw& sprite) {
    if (!mayShow(sprite, clip_)) return;
    const SDL_Rect place = placeOf(sprite);
    if (SDL_RectEmpty(&place) == SDL_TRUE) return;

    const Artwork& artwork = Artwork::of(*sprite.sprite);
    const SpriteCopies::Form form = formOf(sprite, place);
    SDL_Texture* copy = copies_.get(artwork, form);
    if (copy == nullptr) return;
    const bool keepsTurned = sprite.angle != 0 && software_ && artwork.coverage != Coverage::Opaque &&
                             form.size == glm::ivec2{place.w, place.h};
    if (const SpriteCopies::Turned* turned = keepsTurned ? turnedCopy(*copy, sprite, place) : nullptr) {
        const SDL_Rect box{place.x + turned->box.x, place.y + turned->box.y, turned->box.w, turned->box.h};
        if (paste(*turned->texture, box, {.tint = toSdl(sprite.color)})) return;
        setLook(turned->texture.get(), sprite.color, false);
        SDL_RenderCopy(&renderer_, turned->texture.get(), nullptr, &box);
        queued_ = true;
        return;
    }
    const SDL_Color tint = toSdl(sprite.color);
    const bool opaque = artwork.coverage == Coverage::Opaque;
    const Cover cover{.tint = tint, .blended = !opaque || tint.a != SDL_ALPHA_OPAQUE, .opaque = opaque};
    if (sprite.angle == 0 && form.size == glm::ivec2{place.w, place.h} && paste(*copy, place, cover)) return;
    setLook(copy, sprite.color, hidesBelow(artwork, sprite.angle, tint));
    SDL_RenderCopyEx(&renderer_, copy, nullptr, &place, -sprite.angle, nullptr, SDL_FLIP_NONE);
    queued_ = true;
}

/// SDL turns a picture at many times the cost of copying it, and would do it in every frame that a figure swings.
const SpriteCopies::Turned* Canvas::turnedCopy(SDL_Texture& copy, const SpriteDraw& sprite, const SDL_Rect& place) {
    // The turned box, with room for rounding.
    constexpr int kRoom = 2;
    SDL_Rect box = reachOf(sprite);
    box = {box.x - place.x - kRoom, box.y - place.y - kRoom, box.w + 2 * kRoom, box.h + 2 * kRoom};
    return copies_.turned(sprite.angle, box, [&](SDL_Texture& into) {
        const LockedPixels from{copy};
        const LockedPixels to{into};
        if (!from.surface || !to.surface) return false;
        turn(*from.surface, -sprite.angle, *to.surface, {box.x, box.y});
        return true;
    });
}

void Canvas::draw(const RectDraw& rect) {
    const SDL_Rect pixels = toPixels(rect.rect.clippedTo(kWholeScreen));
    if (rect.color.a <= 0 || SDL_RectEmpty(&pixels) == SDL_TRUE) return;
    if (pixels_) {
        drawQueued();
        const SDL_Color colour = toSdl(rect.color);
        return fill(*pixels_, onPixels(pixels), onPixels(clipPixels_), colour, colour.a != SDL_ALPHA_OPAQUE);
    }
    setDrawColor(renderer_, rect.color);
    SDL_RenderFillRect(&renderer_, &pixels);
    queued_ = true;
}

void Canvas::draw(const TextDraw& text) {
    if (showsText(text)) draw(spriteOf(text, setTextOf(text).artwork));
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
        const glm::ivec2 size = glm::clamp(nearest(artwork.size * pixelsPerPoint_), glm::ivec2{1}, largestCopy_);
        copy = copies_.get(artwork, {.size = size, .borders = bordersOf({.sprite = mesh.sprite}, size)});
        const bool opaque = std::ranges::all_of(mesh.vertices, [](const auto& v) { return v.color.a >= 1; });
        setLook(copy, {}, opaque && hidesBelow(artwork, 0, toSdl(Color{})));
    }
    SDL_RenderGeometry(&renderer_, copy, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    queued_ = true;
}

SpriteDraw Canvas::spriteOf(const TextDraw& text, const Artwork& artwork) const {
    const Vec2 shift{shiftFor(text.style, artwork.size.x) * text.scale.x, 0};
    return {.sprite = &artwork,
            .centre = text.at + glm::rotate(shift, glm::radians(text.angle)),
            .size = artwork.size * text.scale,
            .angle = text.angle,
            .color = Color{}.withAlpha(text.alpha * text.style.color.a)};
}

Canvas::SetText& Canvas::setTextOf(const TextDraw& text) {
    TextStyle style = text.style;
    style.color.a = 1;
    const float density = densityFor(text, pixelsPerPoint_.x);
    const auto [first, last] = texts_.equal_range(text.text);
    auto found = std::find_if(
        first, last, [&](const auto& entry) { return entry.second.density == density && entry.second.style == style; });
    if (found == last)
        found = texts_.emplace(text.text, SetText{style, density, typesetter_.set(text.text, style, density)});
    found->second.lastUsed = frame_;
    return found->second;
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

SpriteCopies::Form Canvas::formOf(const SpriteDraw& sprite, const SDL_Rect& place) const {
    const glm::ivec2 size = glm::min(glm::ivec2{place.w, place.h}, largestCopy_);
    return {size, glm::lessThan(sprite.size, Vec2{0}), bordersOf(sprite, size)};
}

SDL_Rect Canvas::reachOf(const SpriteDraw& sprite) const {
    const SDL_Rect place = placeOf(sprite);
    if (sprite.angle == 0) return place;
    // A turned copy is drawn as the box around it, which rounding may make a little larger.
    constexpr float kRoundingPixels = 2;
    const float turn = glm::radians(sprite.angle);
    const Vec2 along{std::abs(std::cos(turn)), std::abs(std::sin(turn))};
    const Vec2 size{place.w, place.h};
    const Vec2 half = Vec2{glm::dot(size, along), glm::dot(size, Vec2{along.y, along.x})} / 2.F + kRoundingPixels;
    const Vec2 centre = Vec2{place.x, place.y} + size / 2.F;
    return spanOf(centre - half, centre + half);
}

SDL_Rect Canvas::reachOf(const MeshDraw& mesh) const {
    if (mesh.vertices.empty()) return {};
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec2 at = toPixels(vertex.at);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    // A triangle's edge may colour the pixel that it only grazes.
    return spanOf(low - 1.F, high + 1.F);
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
