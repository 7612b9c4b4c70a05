#include "platform/render/snapshot.h"

#include <SDL_image.h>

#include "platform/render/canvas.h"

namespace crumb {

struct Snapshot::Target {
    explicit Target(glm::ivec2 size) : surface(makeSurface(size.x, size.y, SDL_PIXELFORMAT_RGB888)) {}

    Surface surface;
    SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    Canvas canvas{*renderer};
};

Snapshot::Snapshot(glm::ivec2 size) : target_(std::make_unique<Target>(size)) {}

Snapshot::~Snapshot() = default;

Snapshot& Snapshot::draw(const DrawList& list) {
    target_->canvas.draw(list);
    return *this;
}

float Snapshot::textSize(const TextDraw& text) const {
    return target_->canvas.fittedSize(text) * std::abs(text.scale.y);
}

std::uint32_t Snapshot::pixel(int x, int y) const {
    return row(*target_->surface, y)[x] & 0xffffff;
}

void Snapshot::save(const std::filesystem::path& file) const {
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);
    const Surface rgb{SDL_ConvertSurfaceFormat(target_->surface.get(), SDL_PIXELFORMAT_RGB24, 0)};
    if (IMG_SavePNG(rgb.get(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace crumb
