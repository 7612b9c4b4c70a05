/*
 * Answers questions about drawn cells, lists a recipe's cells and gives errors their place.
 */
#include "levels/recipe.h"

#include <fmt/format.h>

#include <algorithm>

namespace crumb {

bool DrawnCell::has(PanelKind kind) const {
    return std::ranges::find(layers, kind, &DrawnLayer::kind) != layers.end();
}

// One layer outside this list is enough to keep pieces out, while a cell without layers holds one.
bool DrawnCell::holdsPiece() const {
    using enum PanelKind;
    constexpr std::array kHolders{Basic, Shaded, Frost, Locked, RandomMonster, FlipSlate, PortalAA, PortalBB};
    return std::ranges::all_of(
        layers, [&](const DrawnLayer& layer) { return std::ranges::find(kHolders, layer.kind) != kHolders.end(); });
}

bool DrawnCell::isPlayable() const {
    using enum PanelKind;
    constexpr std::array kFixtures{Empty, EmptyNoFalling, Block, Flowerpot, Octopus, PortalA, PortalB};
    return std::ranges::none_of(kFixtures, [this](PanelKind kind) { return has(kind); });
}

std::vector<GoalCell> Recipe::places() const {
    std::vector<GoalCell> all;
    for (int x = 1; x <= width(); ++x) {
        for (int y = 1; y <= height(); ++y) all.push_back({x, y});
    }
    return all;
}

// A reason without a line has 0 and takes the fallback: "no goals" with fallback 12 becomes
// "a.txt:12: no goals".
RecipeError RecipeError::in(std::string_view file, int fallbackLine) const {
    return RecipeError{fmt::format("{}:{}: {}", file, line_ != 0 ? line_ : fallbackLine, what())};
}

}  // namespace crumb
