// What is remembered of a level that has been won.
#pragma once

#include <vector>

namespace crumb {

/// Three numbers, indexed by `LevelRecordPart`.
using LevelRecord = std::vector<int>;
enum LevelRecordPart { kRecordStars, kRecordBestScore, kRecordWins };

/// Preference key: the stars collected over all levels.
inline constexpr const char* kStarTotalKey = "SnowTotalNumber";

}  // namespace crumb
