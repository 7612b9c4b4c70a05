/*
 * Stands the marker at the frontier level's waypoint, and after a win walks it there from the
 * level before. Both ways end in an endless bob, which has to be cancelled before the marker is
 * moved again.
 */
#include "map_scene/level_map/title_path.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/motion/tween.h"
#include "player_data/commondata.h"
#include "player_data/game_data_manager.h"
#include "player_data/guidedata.h"

namespace crumb {
namespace {

constexpr float kStepSeconds = 1.5F;

// A guide is due when its level is the chosen one and its flag is still unset; the marker then
// does not walk.
bool aGuideIsDue() {
    const int chosen = playerData().getLevelNumber();
    return (chosen == 11 && !Guidedata::guide_is_select_cookit) || (chosen == 8 && !Guidedata::guide_is_select_snow) ||
           (chosen == 5 && !Guidedata::guide_is_select_spin);
}

}  // namespace

void TitlePath::onStart() {
    current_level = playerData().getCurrentLevelNum();
    logInfo("current_level: {}", current_level);
    const bool moved = Commondata::isMoved && !aGuideIsDue();
    // Cleared even when no walk follows, so an old win is not replayed on the next visit.
    Commondata::isMoved = false;

    node().at(placeAt(current_level));
    if (!moved) {
        bob();
    } else if (current_level <= std::ssize(path)) {
        // The path ends at the last level, which is walked to like any other; beyond it there is nowhere to go.
        start(walk());
    }
}

void TitlePath::moveToFrontier() {
    // Both are needed: a walk left waiting would start a second bob, and a running tween would
    // pull the marker away from its new place.
    stopRoutines();
    node().cancelTweens();
    current_level = playerData().getCurrentLevelNum();
    node().at(placeAt(current_level));
    bob();
}

Vec2 TitlePath::placeAt(int level) const {
    // The path must not be empty. With 50 waypoints, level 0 uses the first and level 51 the last.
    return path[std::clamp(level, 1, static_cast<int>(path.size())) - 1] + kHover;
}

Routine TitlePath::walk() {
    node().at(placeAt(current_level - 1));
    moveLocalTo(node(), Vec3{placeAt(current_level), 0}, kStepSeconds);
    // Outlasts the 1.5 second move, because bob() takes its height from where the marker is at
    // that moment.
    co_await seconds(2);
    bob();
}

void TitlePath::bob() {
    moveLocalTo(node(), node().localPosition + Vec3{0, kBob, 0}, kStepSeconds).loop(Loop::PingPong);
}

}  // namespace crumb
