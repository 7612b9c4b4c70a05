// One frame's picture as plain values, back to front, in screen points. The scene graph writes it and the
// canvas draws it; two equal lists are the same picture.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace crumb {

struct Sprite;

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    Vec2 centre{0};
    Vec2 size{0};     ///< A negative side mirrors the sprite.
    float angle = 0;  ///< Degrees, anticlockwise, about the centre.
    Color color;
    float sliceScale = 1;  ///< Screen points to one point of a nine-slice's border.

    bool operator==(const SpriteDraw&) const = default;
};

struct RectDraw {
    Rect rect;
    Color color;

    bool operator==(const RectDraw&) const = default;
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    float size = 20;  ///< The font's size in points.
    Color color;
    float outline = 0;  ///< Width in points.
    Color outlineColor = rgb(0x6b2140);
    Align align = Align::Centre;  ///< Which end of the lines stands at the label's place; they are centred in height.
    /// Lines wrap at this width, and the text shrinks until it fits both sides. A side of 0 is no limit.
    Vec2 box{0};

    bool operator==(const TextStyle&) const = default;
};

struct TextDraw {
    std::string text;
    TextStyle style;
    Vec2 at{0};
    Vec2 scale{1};  ///< Screen points to one point of the style.
    float angle = 0;
    float alpha = 1;

    bool operator==(const TextDraw&) const = default;
};

struct MeshVertex {
    Vec2 at{0};
    Vec2 uv{0};  ///< Within the sprite, from its top left (0, 0) to its bottom right (1, 1).
    Color color;

    bool operator==(const MeshVertex&) const = default;
};

/// Triangles, three vertices each; plain colour when there is no sprite. Several times dearer than a sprite.
struct MeshDraw {
    const Sprite* sprite = nullptr;
    std::vector<MeshVertex> vertices;

    bool operator==(const MeshDraw&) const = default;
};

using Shape = std::variant<SpriteDraw, RectDraw, TextDraw, MeshDraw>;

struct DrawItem {
    Shape shape;
    Rect clip = kWholeScreen;

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

/// Where an item of a picture comes from in the picture painted before it.
struct Origin {
    std::int32_t before = -1;  ///< The item of that picture in its place; -1 for one that came.
    bool same = false;         ///< That item, as it was.
};

/// A draw list, and what painting knows of how it follows the one painted before it.
struct Picture {
    DrawList list;
    long serial = 0;
    long follows = -1;  ///< The picture that `origins` speak of; -1 for none.
    std::vector<Origin> origins;
};

}  // namespace crumb
