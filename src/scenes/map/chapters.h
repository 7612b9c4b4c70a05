// The nine chapters of the trail, from the first level up.
#pragma once

#include <array>
#include <string_view>

namespace crumb {

inline constexpr int kLevelsPerChapter = 30;

/// Each names a sheet in "map/" with the views "low", "middle" and "high", a screen each.
inline constexpr std::array<std::string_view, 9> kChapterSheets{"picnic_meadow", "wheat_hollow", "strawberry_fields",
                                                                "lemonade_bay",  "cocoa_woods",  "lollipop_grove",
                                                                "honey_dunes",   "sugar_peaks",  "meringue_skies"};

}  // namespace crumb
