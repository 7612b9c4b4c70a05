// The components that show a sprite or a plain colour.
#pragma once

#include <string>
#include <string_view>

#include "platform/assets/sprite.h"
#include "platform/scene/node.h"

namespace crumb {

/// One sprite, centred on its node. A nine-slice sprite keeps its borders whatever the size.
class Image : public Component {
public:
    Image() = default;
    explicit Image(std::string_view spriteName, Vec2 shownSize = Vec2{0}) : size(shownSize) { setSprite(spriteName); }

    const Sprite* sprite = nullptr;
    /// In the node's units. When 0, the sprite's own size, one unit a point.
    Vec2 size{0};
    Vec2 offset{0};  ///< Of its middle from the node, which is the pivot.
    Color color;
    /// A filled bar: the share that shows, from the left or, when `fillsUpwards`, from the bottom.
    float fill = 1;
    bool fillsUpwards = false;

    /// An empty name shows nothing.
    void setSprite(std::string_view spriteName);
    const std::string& spriteName() const;
    Vec2 shownSize() const { return size == Vec2{0} && sprite ? sprite->size : size; }

protected:
    void onDraw(Painter& painter) const override;
    bool lookChanged() override;

private:
    struct Look {
        const Sprite* sprite;
        Vec2 size;
        Vec2 offset;
        Color color;
        float fill;
        bool fillsUpwards;

        bool operator==(const Look&) const = default;
    };
    Look seen_{};
};

/// An upright rectangle of one colour: dim layers and thin lines.
class ColorBox final : public Component {
public:
    ColorBox(Vec2 boxSize, Color boxColor) : size(boxSize), color(boxColor) {}

    Vec2 size;
    Color color;

protected:
    void onDraw(Painter& painter) const override;
    bool lookChanged() override;

private:
    Vec2 seenSize_{0};
    Color seenColor_;
};

}  // namespace crumb
