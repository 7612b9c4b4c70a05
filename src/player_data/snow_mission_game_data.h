// The star milestones: how many stars each one asks for, and what it pays.
#pragma once

#include <array>

namespace crumb {

struct SnowMissionGameData {
    static constexpr int kCount = 16;
    using Column = std::array<int, kCount>;

    /// Stars collected over the whole game.
    static constexpr Column snowNumber{21, 40, 65, 100, 150, 200, 254, 290, 340, 390, 440, 495, 550, 600, 660, 705};
    /// Index into the milestone panel's reward pictures; 0 is coins, the others are boosters.
    static constexpr Column rewardSprite{5, 0, 1, 2, 3, 4, 0, 5, 1, 2, 3, 4, 0, 5, 1, 2};
    /// How many of them.
    static constexpr Column spriteNumber{1, 800, 1, 1, 1, 1, 2500, 3, 3, 3, 3, 3, 5000, 4, 4, 4};
};

}  // namespace crumb
