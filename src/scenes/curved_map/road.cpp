#include "scenes/curved_map/road.h"

#include <algorithm>

#include "map_scene/curved_map/chunks.h"
#include "player_data/game_limits.h"

namespace crumb::road {
namespace {

constexpr float kLevelSpacing = 20;
constexpr float kOutskirts = 420;  // scenery before the first level and after the last
constexpr int kFirstLevelOfLastChunk = 234;

/// Two chunks must always fill the view, so a chunk with few levels spreads them out.
float spacingAfter(int level) {
    const auto* following = std::ranges::upper_bound(kFirstFrontiers, level);
    if (following == kFirstFrontiers.end()) return kLevelSpacing;
    const auto levels = static_cast<float>(*following - *std::prev(following));
    return std::max(kLevelSpacing, (kViewLength + 2 * kLoadingMargin) / levels);
}

const std::array<float, kLevelCount>& places() {
    static const auto kPlaces = [] {
        std::array<float, kLevelCount> all{};
        for (int level = 1; level < kLevelCount; ++level) all[level] = all[level - 1] + spacingAfter(level);
        return all;
    }();
    return kPlaces;
}

}  // namespace

float placeOfLevel(int level) {
    return places().at(level - 1);
}

int levelAt(float along) {
    return std::max(1, static_cast<int>(std::ranges::upper_bound(places(), along) - places().begin()));
}

float chunkStart(int chunk) {
    if (chunk == 1) return -kOutskirts;
    if (chunk > kChunkCount) return placeOfLevel(kLevelCount) + kOutskirts;
    const int level = chunk == kChunkCount ? kFirstLevelOfLastChunk : kFirstFrontiers.at(chunk - 1);
    // Just behind the view with which the map opens at that level.
    return placeOfLevel(level) - (kFrontierDepth - kLens.seenFrom) - kLoadingMargin - 2;
}

float middleAt(float along) {
    return 4.6F * std::sin(along / 21) + 1.2F * std::sin(along / 67);
}

Vec3 pointAt(float along, float aside) {
    return {middleAt(along) + aside, 0, -along};
}

}  // namespace crumb::road
