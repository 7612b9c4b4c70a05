// The script of every tutorial: which levels have one, and what each of its steps shows and asks for.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace crumb {

enum class GuideType { Guide_null, Guide_selectLayer, Guide_gameLayer, Guide_gameLayerProperty };

/// A board cell: the column from the left and the row from the bottom.
struct GuideCell {
    int x;
    int y;

    bool operator==(const GuideCell&) const = default;
};

/// The hand moves from `a` to `b`.
struct GuideSwap {
    GuideCell a;
    GuideCell b;
};

struct GuideStep {
    std::optional<GuideSwap> swap;  ///< A step without one shows a next button.
    std::vector<GuideCell> lifted;  ///< The cells that stay bright above the dimmed board.
    std::string_view text;
};

/// Levels are given by index here: the number on the map minus one.
struct GuideTypeData {
    /// The texts of the three guides on the map: lucky spin, star milestones, cookie missions.
    static constexpr std::array<std::string_view, 3> guideselectl_label{
        "You have a free spin today ! Good luck!",
        "You have completed a star mission!",
        "You have completed a animal mission today!",
    };

    /// Empty for a level without a tutorial.
    static std::span<const GuideStep> steps(int levelIndex);
    /// Null beyond the level's last step.
    static const GuideStep* step(int levelIndex, int stepIndex);
    static GuideType level_have_guide(int levelIndex);
};

}  // namespace crumb
