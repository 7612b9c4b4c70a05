/*
 * Chooses the level to focus on, builds the slices around it and scrolls the content to it, once
 * at start. From then on it only passes the open-panel flag to the touch node.
 */
#include "map_scene/level_map/map_move_event.h"

#include <algorithm>

#include "platform/core/log.h"
#include "player_data/commondata.h"
#include "player_data/game_data.h"
#include "player_data/game_data_manager.h"

namespace crumb {

void MapMoveEvent::onStart() {
    if (Commondata::game_is_first_loading) {
        Commondata::game_is_first_loading = false;
        if (!GameData::IsTest) GameData::current_lv = playerData().getCurrentLevelNum();
    }
    currentLevel = std::min(GameData::current_lv, static_cast<int>(buttonLocalPosY.size()));
    if (currentLevel <= 0) {
        for (const int slice : {0, 1, 3}) ImageSet.at(slice)->SetImage();
        currentLevel = 1;
        return;
    }
    logInfo("currentLevel = {}", currentLevel);
    buildSlicesAround(currentLevel);
    // A level at -1000 with startPos -2914 gives -1000 + 2914 - 500 = 1414.
    const float rise = buttonLocalPosY[currentLevel - 1] - startPos - kFocusHeight;
    ScrollViewContent->scrollTo(ScrollViewContent->offset() - rise);
}

void MapMoveEvent::buildSlicesAround(int level) {
    // Needs ascending limits. With 10, 20 and 30, level 10 falls in slice 0 and level 11 in slice
    // 1; level 31 gives 3, so only slice 2 is built.
    const auto home = std::ranges::lower_bound(listButtonNum, level) - listButtonNum.begin();
    for (auto slice = home - 1; slice <= home + 1; ++slice) {
        if (slice >= 0 && slice < std::ssize(ImageSet)) ImageSet[slice]->SetImage();
    }
}

void MapMoveEvent::onUpdate() {
    uiEventSys->touchable = !GameData::isPanelOpen;
}

}  // namespace crumb
