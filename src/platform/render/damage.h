// The parts of a picture that must be drawn again: a few rectangles, in pixels, that hold every pixel that may have
// changed.
#pragma once

#include <SDL.h>

#include <vector>

namespace crumb {

class Damage {
public:
    /// Rectangles that the next one overlaps, or nearly, are joined with it; beyond this many, the two that cost least
    /// to join are joined.
    static constexpr std::size_t kMostRects = 8;

    void add(const SDL_Rect& rect);
    void clear() { rects_.clear(); }

    bool empty() const { return rects_.empty(); }
    /// Pixels counted twice where the rectangles overlap.
    long area() const;
    const std::vector<SDL_Rect>& rects() const { return rects_; }

private:
    void joinCheapestPair();

    std::vector<SDL_Rect> rects_;
};

}  // namespace crumb
