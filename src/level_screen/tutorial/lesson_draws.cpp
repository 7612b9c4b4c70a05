/*
 * Swaps the game's shared random generator for fixed streams while a lesson runs. The player's
 * generator is put aside before the board is made and restored later.
 */
#include "level_screen/tutorial/lesson_draws.h"

#include <utility>

#include "player_data/game_data_manager.h"
#include "player_data/guide_type_data.h"

namespace crumb {
namespace {

enum class Part : std::uint64_t { Board = 1, Falls = 2 };

// Level index 3 adds 12, then 1 for the board or 2 for the falls. Steps of 4 keep the seeds of all
// levels and parts apart.
Random drawsOf(int levelIndex, Part part) {
    constexpr std::uint64_t kLessons = 0x1e55011;
    return Random{kLessons + 4 * static_cast<std::uint64_t>(levelIndex) + static_cast<std::uint64_t>(part)};
}

}  // namespace

void LessonDraws::onCreate() {
    levelIndex_ = playerData().getLevelNumber() - 1;
    const bool teaches = GuideTypeData::level_have_guide(levelIndex_) != GuideType::Guide_null &&
                         Guidedata::guide_and_level < levelIndex_;
    if (teaches) playersDraws_ = std::exchange(playRandom(), drawsOf(levelIndex_, Part::Board));
}

void LessonDraws::startFalls() {
    if (playersDraws_) playRandom() = drawsOf(levelIndex_, Part::Falls);
}

// Emptying the store makes a second call harmless, as when a finished tutorial's scene is
// destroyed.
void LessonDraws::giveBack() {
    if (playersDraws_) playRandom() = *std::exchange(playersDraws_, std::nullopt);
}

}  // namespace crumb
