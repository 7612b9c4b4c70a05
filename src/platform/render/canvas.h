// Draws a draw list with an SDL renderer, as large as fits and keeping the picture's shape: all of it, or only where it
// differs from the list drawn before.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "platform/draw/draw_list.h"
#include "platform/render/damage.h"
#include "platform/render/sprite_copies.h"
#include "platform/render/typesetter.h"

namespace crumb {

/// The part of a window of that size that shows the picture.
SDL_Rect letterbox(glm::ivec2 windowSize);

class Canvas {
public:
    /// Without a GPU the canvas lays copies and colours on the pixels itself, when it is told where the renderer
    /// draws: a surface of 32 bits a pixel, blue lowest, of the renderer's output size.
    explicit Canvas(SDL_Renderer& renderer, std::function<SDL_Surface*()> pixels = {});

    /// Draws all of it, at the least cost.
    void draw(DrawList list);

    /// Draws again only the places where the list differs from the one drawn last: the old and new places of every
    /// item that moved, came, went or changed its look, with every item that reaches into them. Returns those places,
    /// in the renderer's pixels: none when the two lists look alike, and the whole output when it has changed size,
    /// when most of the picture has changed, and after `redrawAll`.
    const std::vector<SDL_Rect>& drawChanges(DrawList list);
    /// The same for a picture, where painting tells which items are as they were, if it follows the one drawn last.
    const std::vector<SDL_Rect>& drawChanges(Picture picture);
    /// Draws all of it, unless it looks exactly as the picture drawn last: for a renderer that keeps nothing from one
    /// frame to the next. True when it drew.
    bool drawIfChanged(Picture picture);
    /// The next drawing draws everything, as when what it drew has been lost.
    void redrawAll() { kept_ = known_ = false; }
    /// Whether the last drawing drew everything.
    bool drewAll() const { return drewAll_; }
    float fittedSize(const TextDraw& text) { return typesetter_.fittedSize(text.text, text.style); }

private:
    struct SetText {
        TextStyle style;
        float density = 0;
        Artwork artwork;
        long lastUsed = 0;
    };
    /// All that decides the pixels that an item gives: two items alike in it look alike. In pixels of the picture.
    struct Look {
        const void* art = nullptr;  ///< The artwork; null for what is never taken for another.
        glm::ivec4 place{0};
        glm::ivec4 clip{0};
        SpriteCopies::Form form{};
        glm::u8vec4 tint{0};
        float angle = 0;

        bool operator==(const Look&) const = default;
    };
    /// What an item of the list drawn last covers.
    struct Shown {
        SDL_Rect place{};    ///< In pixels of the picture. No pixel outside it is touched.
        bool solid = false;  ///< Nothing below it shows in its place.
        Look look;
        SetText* text = nullptr;
    };

    void beginFrame();
    void endFrame();
    /// Finds what each item covers, and which of them show what they showed in the list drawn last.
    void matchItems(const DrawList& list);
    void matchItems(const DrawList& list, const std::vector<Origin>& origins);
    void matchItems(const Picture& picture);
    ChangedParts changedParts() const;
    const std::vector<SDL_Rect>& drawFound(DrawList list);
    Shown shownOf(const DrawItem& item);
    void drawAll(const DrawList& list);
    void makeCopies(const DrawList& list, std::size_t first);
    void drawWithin(const DrawList& list, const SDL_Rect& area);
    std::optional<std::size_t> firstSeenIn(const DrawList& list, const SDL_Rect& area) const;
    bool hides(const DrawItem& item, const SDL_Rect& area) const;
    void clipTo(const Rect& clip, const SDL_Rect* within = nullptr);

    /// Draws what SDL was asked to draw, before the canvas draws itself.
    void drawQueued();
    /// Lays a copy of the size of its place on the pixels; false when the canvas cannot, and SDL must.
    bool paste(SDL_Texture& texture, const SDL_Rect& place, const Cover& cover);
    SDL_Rect onPixels(SDL_Rect rect) const { return {rect.x + picture_.x, rect.y + picture_.y, rect.w, rect.h}; }

    void draw(const SpriteDraw& sprite);
    const SpriteCopies::Turned* turnedCopy(SDL_Texture& copy, const SpriteDraw& sprite, const SDL_Rect& place);
    void draw(const RectDraw& rect);
    void draw(const TextDraw& text);
    void draw(const MeshDraw& mesh);

    SetText& setTextOf(const TextDraw& text);
    SpriteDraw spriteOf(const TextDraw& text, const Artwork& artwork) const;
    SDL_Rect placeOf(const SpriteDraw& sprite) const;
    SpriteCopies::Form formOf(const SpriteDraw& sprite, const SDL_Rect& place) const;
    SDL_Rect reachOf(const SpriteDraw& sprite) const;
    SDL_Rect reachOf(const MeshDraw& mesh) const;
    Borders bordersOf(const SpriteDraw& sprite, glm::ivec2 size) const;
    Vec2 toPixels(Vec2 point) const { return Vec2{point.x, kScreenSize.y - point.y} * pixelsPerPoint_; }
    SDL_Rect toPixels(const Rect& rect) const;

    SDL_Renderer& renderer_;
    bool software_ = false;
    std::function<SDL_Surface*()> pixelsOf_;
    SDL_Surface* pixels_ = nullptr;  ///< Where the canvas draws itself in this frame; none when SDL draws all.
    bool queued_ = false;            ///< SDL has drawing to do.
    SpriteCopies copies_;
    Typesetter typesetter_;
    std::unordered_multimap<std::string, SetText> texts_;
    std::vector<SDL_Vertex> vertices_;
    Vec2 pixelsPerPoint_{1};
    glm::ivec2 output_{0};
    glm::ivec2 largestCopy_{1};
    SDL_Rect picture_{};  ///< Where the output shows the picture.
    Rect clip_ = kWholeScreen;
    SDL_Rect clipPixels_{};  ///< In pixels of the picture.
    long frame_ = 0;

    /// The list drawn last, which the output shows while it is `kept_`.
    DrawList shownList_;
    bool kept_ = false;
    /// What each of its items covers, when that is `known_`.
    std::vector<Shown> shown_;
    bool known_ = false;
    std::vector<Shown> next_;
    std::vector<std::int32_t> continues_;
    long shownPicture_ = -1;
    std::vector<SDL_Rect> changed_;
    bool drewAll_ = false;
};

}  // namespace crumb
