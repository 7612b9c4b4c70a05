// The game's tunes, and which of them a level gets.
#pragma once

#include <string>
#include <vector>

namespace crumb {

/// Indexes `music::levelTunes()`.
enum class LevelTune { Plain, Monsters, Boss, Specials, Treasure, BearAttack };

/// `goals` are a level's winning conditions, a class that this folder lies too low to name.
LevelTune tuneFor(const auto& goals) {
    if (goals.isBossGame) return LevelTune::Boss;
    if (goals.isAttackBearGame) return LevelTune::BearAttack;
    if (goals.isRandomMonsterGame || goals.isUpMonsterGame) return LevelTune::Monsters;
    if (goals.isTreasureGame) return LevelTune::Treasure;
    if (goals.isCollectSpecialBoom || goals.isCollectSpecialHV || goals.isCollectSpecialRainbow)
        return LevelTune::Specials;
    return LevelTune::Plain;
}

namespace music {

inline constexpr const char* kMenu = "music_menu";
inline constexpr const char* kMap = "music_map";
inline constexpr const char* kSpin = "music_spin";

inline std::vector<std::string> levelTunes() {
    return {"music_level_1", "music_level_2", "music_level_3", "music_level_4", "music_level_5", "music_level_6"};
}

}  // namespace music
}  // namespace crumb
