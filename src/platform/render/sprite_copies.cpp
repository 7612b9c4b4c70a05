#include "platform/render/sprite_copies.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace crumb {
namespace {

/// Over budget, copies this many frames old go first, then those half as old, and so on.
constexpr long kOldAge = 512;
/// What a texture costs besides its pixels, so that countless tiny ones count too.
constexpr long kOverheadPixels = 256;

long pixelsOf(const SpriteCopies::Form& form) {
    return static_cast<long>(form.size.x) * form.size.y + kOverheadPixels;
}

long pixelsOf(const SpriteCopies::Turned& turned) {
    return turned.texture ? static_cast<long>(turned.box.w) * turned.box.h + kOverheadPixels : 0;
}

}  // namespace

SpriteCopies::SpriteCopies(SDL_Renderer& renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    lockable_ = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

long SpriteCopies::costOf(const Copy& copy) {
    long sum = pixelsOf(copy.form);
    for (const Turned& turned : copy.turns) sum += pixelsOf(turned);
    for (const auto& [turned, frame] : copy.swings) sum += pixelsOf(turned);
    return sum;
}

SDL_Texture* SpriteCopies::get(const Artwork& artwork, const Form& form) {
    std::vector<Copy>& copies = copies_[&artwork];
    auto copy = std::ranges::find(copies, form, &Copy::form);
    if (copy == copies.end()) {
        copy = copies.insert(copy, {form, make(artwork, form)});
        pixels_ += pixelsOf(form);
    }
    copy->lastUsed = frame_;
    last_ = &*copy;
    return copy->texture.get();
}

const SpriteCopies::Turned* SpriteCopies::turned(float angle, const SDL_Rect& box,
                                                 const std::function<bool(SDL_Texture& into)>& turn) {
    // Two figures of one sprite may stand still at two angles, and a third may swing, or two.
    constexpr std::size_t kTurnsKept = 3;
    constexpr std::size_t kSwingsKept = 2;
    Copy& copy = *last_;
    const auto found = std::ranges::find(copy.turns, angle, &Turned::angle);
    if (found != copy.turns.end()) return &*found;
    auto& swings = copy.swings;
    const auto alike = [&](const auto& swing) {
        return swing.first.angle == angle && SDL_RectEquals(&swing.first.box, &box) == SDL_TRUE;
    };
    pixels_ -= costOf(copy);
    const Turned* shown = nullptr;
    if (const auto swing = std::ranges::find_if(swings, alike); swing != swings.end()) {
        shown = &swing->first;
        // Turned alike in an earlier frame, it stands turned.
        if (swing->second != frame_) {
            if (copy.turns.size() == kTurnsKept) copy.turns.erase(copy.turns.begin());
            copy.turns.push_back(std::move(swing->first));
            swings.erase(swing);
            shown = &copy.turns.back();
        }
    } else {
        // A texture that no figure has shown in this frame. Locking one that has been, to turn it anew, draws first
        // what was to be drawn with it.
        auto free = std::ranges::find_if(swings, [this](const auto& swing) { return swing.second != frame_; });
        if (free == swings.end()) free = swings.size() < kSwingsKept ? swings.emplace(swings.end()) : swings.begin();
        Turned& into = free->first;
        if (!into.texture || into.box.w != box.w || into.box.h != box.h) {
            into.texture.reset(
                SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, box.w, box.h));
        }
        into.angle = angle;
        into.box = box;
        free->second = frame_;
        if (into.texture && turn(*into.texture)) {
            shown = &into;
        } else {
            swings.erase(free);
        }
    }
    pixels_ += costOf(copy);
    return shown;
}

void SpriteCopies::forget(const Artwork& artwork) {
    last_ = nullptr;
    dropUsedBefore(copies_[&artwork], frame_ + 1);
    copies_.erase(&artwork);
}

void SpriteCopies::endFrame(long pixelBudget) {
    for (long age = kOldAge; age > 0 && pixels_ > pixelBudget; age /= 2) {
        for (auto& [artwork, copies] : copies_) dropUsedBefore(copies, frame_ + 1 - age);
    }
    last_ = nullptr;
    ++frame_;
}

SdlPtr<SDL_Texture> SpriteCopies::make(const Artwork& artwork, const Form& form) const {
    const bool opaque = artwork.coverage == Coverage::Opaque;
    const Surface scaled = makeSurface(form.size.x, form.size.y);
    resampleSliced(ArtworkPixels{artwork}.surface(), artwork.borders, *scaled, form.borders);
    if (!opaque) unpremultiply(*scaled);
    mirror(*scaled, form.mirrored.x, form.mirrored.y);

    const SDL_TextureAccess access = lockable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SdlPtr<SDL_Texture> texture{SDL_CreateTexture(
        &renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, access, scaled->w, scaled->h)};
    if (!texture) {
        // Once for each sprite, as it would be asked for again in every frame that it shows.
        if (unmade_.insert(&artwork).second)
            logWarning("A copy of {} at {}x{} cannot be made, so it is not drawn: {}", artwork.name, form.size.x,
                       form.size.y, SDL_GetError());
        return texture;
    }
    SDL_UpdateTexture(texture.get(), nullptr, scaled->pixels, scaled->pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void SpriteCopies::dropUsedBefore(std::vector<Copy>& copies, long frame) {
    std::erase_if(copies, [&](const Copy& copy) {
        if (copy.lastUsed < frame) pixels_ -= costOf(copy);
        return copy.lastUsed < frame;
    });
}

}  // namespace crumb
