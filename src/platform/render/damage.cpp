#include "platform/render/damage.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace crumb {
namespace {

/// Drawing a rectangle has a cost of its own beside its pixels, so that two close ones are better drawn as one.
constexpr long kPixelsARectCosts = 1024;

long areaOf(const SDL_Rect& rect) {
    return static_cast<long>(rect.w) * rect.h;
}

SDL_Rect joined(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both;
    SDL_UnionRect(&one, &other, &both);
    return both;
}

/// What drawing the two as one costs beyond drawing them apart.
long wasteOf(const SDL_Rect& one, const SDL_Rect& other) {
    return areaOf(joined(one, other)) - areaOf(one) - areaOf(other) - kPixelsARectCosts;
}

}  // namespace

void Damage::add(const SDL_Rect& rect) {
    if (SDL_RectEmpty(&rect) == SDL_TRUE) return;
    SDL_Rect growing = rect;
    // A join can reach further rectangles, so joining goes on until none is left to join.
    for (bool joinedOne = true; joinedOne;) {
        joinedOne = false;
        for (auto other = rects_.begin(); other != rects_.end(); ++other) {
            if (wasteOf(growing, *other) > 0) continue;
            growing = joined(growing, *other);
            rects_.erase(other);
            joinedOne = true;
            break;
        }
    }
    rects_.push_back(growing);
    if (rects_.size() > kMostRects) joinCheapestPair();
}

long Damage::area() const {
    long sum = 0;
    for (const SDL_Rect& rect : rects_) sum += areaOf(rect);
    return sum;
}

void Damage::joinCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    long least = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
            const long waste = wasteOf(rects_[i], rects_[j]);
            if (waste < least) std::tie(least, first, second) = std::tuple{waste, i, j};
        }
    }
    const SDL_Rect both = joined(rects_[first], rects_[second]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
    add(both);
}

}  // namespace crumb
