/*
 * Chooses the background sprite once, on creation, from a table of level ranges.
 */
#include "level_screen/bg_change.h"

#include <algorithm>
#include <limits>

#include "platform/draw/image.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

struct Band {
    int lastLevel;
    std::size_t picture;
};

// Must stay sorted by `lastLevel`, which is inclusive: level 10 gets picture 0, level 11 picture
// 5. The last band's maximum ensures that the search finds an entry.
constexpr std::array<Band, 8> kBands{
    {{10, 0}, {27, 5}, {40, 3}, {52, 1}, {56, 2}, {74, 4}, {91, 5}, {std::numeric_limits<int>::max(), 3}}};

}  // namespace

void BgChange::onCreate() {
    const Band& band = *std::ranges::lower_bound(kBands, playerData().getLevelNumber(), {}, &Band::lastLevel);
    node().get<Image>()->setSprite(bgs[band.picture]);
}

}  // namespace crumb
