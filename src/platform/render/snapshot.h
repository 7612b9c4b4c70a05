// A draw list drawn into memory instead of a window: for pictures of a headless game, and for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/draw/draw_list.h"

namespace crumb {

class Snapshot {
public:
    /// In pixels. The picture is letterboxed, as it is in a window.
    explicit Snapshot(glm::ivec2 size = kScreenSize);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    Snapshot& draw(DrawList list);
    /// As a window draws: only where the list differs from the one drawn before.
    Snapshot& drawChanges(DrawList list);
    /// The same, told by painting which items are as they were.
    Snapshot& drawChanges(Picture picture);

    /// What it draws next is drawn at that size, and the picture is lost, as when a window is resized.
    void resize(glm::ivec2 size);
    glm::ivec2 size() const;

    /// In screen points: how large the text is drawn once shrunk to fit its box.
    float textSize(const TextDraw& text) const;

    /// 0xRRGGBB, counting from the top left.
    std::uint32_t pixel(int x, int y) const;
    /// Pixel for pixel.
    bool operator==(const Snapshot& other) const;

    /// Writes a PNG, making its folder if need be. Throws std::runtime_error.
    void save(const std::filesystem::path& file) const;

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

}  // namespace crumb
