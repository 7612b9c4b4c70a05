// Draws a draw list with an SDL renderer, as large as fits and keeping the picture's shape.
#pragma once

#include <unordered_map>

#include "platform/draw/draw_list.h"
#include "platform/render/sprite_copies.h"
#include "platform/render/typesetter.h"

namespace crumb {

/// The part of a window of that size that shows the picture.
SDL_Rect letterbox(glm::ivec2 windowSize);

class Canvas {
public:
    explicit Canvas(SDL_Renderer& renderer) : renderer_(renderer), copies_(renderer) {}

    void draw(const DrawList& list);
    float fittedSize(const TextDraw& text) { return typesetter_.fittedSize(text.text, text.style); }

private:
    struct SetText {
        TextStyle style;
        float density = 0;
        Artwork artwork;
        long lastUsed = 0;
    };

    void beginFrame();
    void endFrame();
    void clipTo(const Rect& clip);

    void draw(const SpriteDraw& sprite);
    void draw(const RectDraw& rect);
    void draw(const TextDraw& text);
    void draw(const MeshDraw& mesh);

    const Artwork& artworkOf(const TextDraw& text);
    SDL_Rect placeOf(const SpriteDraw& sprite) const;
    Borders bordersOf(const SpriteDraw& sprite, glm::ivec2 size) const;
    Vec2 toPixels(Vec2 point) const { return Vec2{point.x, kScreenSize.y - point.y} * pixelsPerPoint_; }
    SDL_Rect toPixels(const Rect& rect) const;

    SDL_Renderer& renderer_;
    SpriteCopies copies_;
    Typesetter typesetter_;
    std::unordered_multimap<std::string, SetText> texts_;
    std::vector<SDL_Vertex> vertices_;
    Vec2 pixelsPerPoint_{1};
    Rect clip_ = kWholeScreen;
    long frame_ = 0;
};

}  // namespace crumb
