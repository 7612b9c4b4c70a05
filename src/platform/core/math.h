// The vectors, colours and rectangles that the whole game speaks in.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace crumb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Channels from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB, as the art writes it.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xffU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color blend(Color from, Color to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

struct Rect {
    Vec2 min{0}, max{0};

    static Rect around(Vec2 centre, Vec2 size) {
        return {centre - glm::abs(size) / 2.F, centre + glm::abs(size) / 2.F};
    }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.F; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect clippedTo(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// The picture in screen points. Screen points count from the bottom left corner, y upwards.
inline constexpr Vec2 kScreenSize{480, 800};
inline constexpr Rect kWholeScreen{{0, 0}, kScreenSize};

}  // namespace crumb
