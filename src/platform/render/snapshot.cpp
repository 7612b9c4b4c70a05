/*
 * Draws lists and pictures into a surface in memory through a software renderer and a canvas, then
 * reads the result back as single pixels, as a comparison or as a PNG. Drawing calls go straight
 * to the canvas, which stays between them so that it can compare lists. Reading goes through
 * `picture()`, which first has SDL finish its queued drawing.
 */
#include "platform/render/snapshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/render/canvas.h"

namespace crumb {

/// The canvas draws on pixels of its own, as on a window's. A window's change their size under the canvas; these
/// are drawn anew by a canvas of the new size.
struct Snapshot::Target {
    explicit Target(glm::ivec2 size) { resize(size); }

    void resize(glm::ivec2 size) {
        // The canvas refers to the renderer, and the renderer draws on the surface, so they go in
        // that order before the surface is replaced.
        canvas.reset();
        renderer.reset();
        pixels = makeSurface(size.x, size.y, kFormat);
        renderer.reset(SDL_CreateSoftwareRenderer(pixels.get()));
        if (!renderer) throw std::runtime_error(SDL_GetError());
        // The lambda holds `this`, so a Target must stay where it was made.
        canvas.emplace(*renderer, [this] { return pixels.get(); });
    }

    SDL_Surface& picture() {
        SDL_RenderFlush(renderer.get());
        return *pixels;
    }

    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB888;
    // Declared in order of dependence: destruction runs backwards, from canvas to pixels.
    Surface pixels;
    SdlPtr<SDL_Renderer> renderer;
    std::optional<Canvas> canvas;
};

Snapshot::Snapshot(glm::ivec2 size) : target_(std::make_unique<Target>(size)) {}

// Defined here, where Target is complete, as `unique_ptr` needs to delete it.
Snapshot::~Snapshot() = default;

Snapshot& Snapshot::draw(DrawList list) {
    target_->canvas->draw(std::move(list));
    return *this;
}

Snapshot& Snapshot::drawChanges(Picture picture) {
    target_->canvas->drawChanges(std::move(picture));
    return *this;
}

Snapshot& Snapshot::drawChanges(DrawList list) {
    target_->canvas->drawChanges(std::move(list));
    return *this;
}

void Snapshot::resize(glm::ivec2 size) {
    target_->resize(size);
}

glm::ivec2 Snapshot::size() const {
    return {target_->pixels->w, target_->pixels->h};
}

float Snapshot::textSize(const TextDraw& text) const {
    // A negative scale still gives a positive size: 20 fitted at -1.5 gives 30.
    return target_->canvas->fittedSize(text) * std::abs(text.scale.y);
}

std::uint32_t Snapshot::pixel(int x, int y) const {
    return row(target_->picture(), y)[x] & 0xffffff;
}

bool Snapshot::operator==(const Snapshot& other) const {
    SDL_Surface& mine = target_->picture();
    SDL_Surface& theirs = other.target_->picture();
    if (mine.w != theirs.w || mine.h != theirs.h) return false;
    // The byte beside the colour shows nowhere, and SDL's ways of blending leave different things in it.
    const auto colour = [](std::uint32_t pixel) { return pixel & 0xffffff; };
    for (int y = 0; y < mine.h; ++y) {
        if (!std::ranges::equal(row(mine, y), row(theirs, y), {}, colour, colour)) return false;
    }
    return true;
}

void Snapshot::save(const std::filesystem::path& file) const {
    // A folder that cannot be made shows up as a failed write.
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);
    const Surface rgb{SDL_ConvertSurfaceFormat(&target_->picture(), SDL_PIXELFORMAT_RGB24, 0)};
    if (IMG_SavePNG(rgb.get(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace crumb
