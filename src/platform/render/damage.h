// The parts of a picture that must be drawn again: a few rectangles, in pixels, that hold every pixel that may have
// changed.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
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

/// What an item of a drawn list covers, in pixels of the picture.
struct Covering {
    SDL_Rect place{};    ///< No pixel outside it is touched.
    bool solid = false;  ///< Nothing below it shows in its place.
};

/// The parts to draw again when the list `after` is drawn over the picture of `before`: the places of the items that
/// came, went or changed, but not where a solid item drawn above them covers them, for what is under it cannot show
/// and one that came is drawn again in its own place. `kept`
/// has, for each item of `after`, the item of `before` that it shows unchanged, or -1. When the parts would come to
/// more than `enough` pixels, `all` is set instead, as drawing everything then costs less.
struct ChangedParts {
    Damage damage;
    bool all = false;
};
/// Items are `Covering`s, or anything with the same two fields.
template <class Item>
ChangedParts changedParts(std::span<const Item> before, std::span<const Item> after, std::span<const std::int32_t> kept,
                          long enough);

template <class Item>
ChangedParts changedParts(std::span<const Item> before, std::span<const Item> after, std::span<const std::int32_t> kept,
                          long enough) {
    ChangedParts parts;
    // A place where an item came or went, and the first item of `after` drawn above it there.
    std::vector<std::pair<SDL_Rect, std::size_t>> changes;
    // For each item of `before`, one past the last item of `after` that keeps an item below it: whatever comes
    // after that in `after` is drawn above it. Where `after` keeps items out of their order, this errs on the side
    // of fewer items above, which only draws more.
    std::vector<std::size_t> above(before.size() + 1, 0);
    std::vector<bool> stays(before.size(), false);
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::int32_t was = kept[i];
        if (was < 0 || static_cast<std::size_t>(was) >= before.size()) {
            changes.emplace_back(after[i].place, i + 1);
            continue;
        }
        stays[static_cast<std::size_t>(was)] = true;
        above[static_cast<std::size_t>(was) + 1] = std::max(above[static_cast<std::size_t>(was) + 1], i + 1);
    }
    for (std::size_t j = 1; j <= before.size(); ++j) above[j] = std::max(above[j], above[j - 1]);
    for (std::size_t j = 0; j < before.size(); ++j) {
        if (!stays[j]) changes.emplace_back(before[j].place, above[j]);
    }
    const auto contains = [](const SDL_Rect& outer, const SDL_Rect& inner) {
        return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
               outer.y + outer.h >= inner.y + inner.h;
    };
    const auto hidden = [&](const SDL_Rect& place, std::size_t firstAbove) {
        for (std::size_t i = after.size(); i-- > firstAbove;) {
            if (after[i].solid && contains(after[i].place, place)) return true;
        }
        return false;
    };
    for (const auto& [place, firstAbove] : changes) {
        if (SDL_RectEmpty(&place) == SDL_TRUE || hidden(place, firstAbove)) continue;
        parts.damage.add(place);
        if (parts.damage.area() <= enough) continue;
        parts.all = true;
        parts.damage.clear();
        break;
    }
    return parts;
}

}  // namespace crumb
