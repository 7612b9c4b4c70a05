/*
 * Turns the chosen level's row of text into icons with counts, spread evenly over the popup. A
 * rebuild parses the row into tarData, hides all slots, then fills and places as many as there are
 * goals. It runs on creation, and on later openings only when Commondata::isGotoPlayPanel is set.
 */
#include "map_scene/panels/target_manager.h"

#include <sstream>

#include "level_rules/level_index.h"
#include "platform/core/log.h"
#include "platform/draw/image.h"
#include "player_data/commondata.h"
#include "player_data/game_data_manager.h"

namespace crumb {

TargetManager::TargetManager() : levelTarget(LevelIndex::shipped().levelTarget) {}

std::string TargetManager::iconName(int slot) {
    return slot == 0 ? "bg" : "bg " + std::to_string(slot);
}

void TargetManager::onCreate() {
    // Both ends are read before the first rebuild, because adjustPos() moves these very nodes;
    // read later, the span would change with each level.
    startTargetAniPos = TargetGroup.front()->localPosition;
    endTargetAniPos = TargetGroup.back()->localPosition;
    distance = std::abs(startTargetAniPos.x - endTargetAniPos.x);
    rebuild();
}

void TargetManager::setLevelTarget() {
    if (!Commondata::isGotoPlayPanel) return;
    Commondata::isGotoPlayPanel = false;
    rebuild();
}

void TargetManager::rebuild() {
    splitData();
    // Slots used by a level with more goals would otherwise stay visible.
    ClearTarget();
    if (tarData.pieceNumbers > 0) InitTarget();
}

void TargetManager::splitData() {
    ClearData();
    const int level = playerData().getLevelNumber();
    // The data is already cleared, so a level without a row shows no goals instead of the last
    // level's.
    if (level < 1 || level > std::ssize(levelTarget)) return;

    std::istringstream row{levelTarget[level - 1]};
    char separator = 0;
    int goals = 0;
    row >> tarData.targetType >> separator >> goals;
    int icon = 0;
    int count = 0;
    // The separator takes one character of any kind, comma or dash. "1,2,4-20,2-20" gives type 1
    // and two goals: 20 of icon 4 and 20 of icon 2. A row that breaks off keeps its complete
    // pairs, and goals beyond kSlots are dropped.
    while (tarData.pieceNumbers < std::min(goals, kSlots) && row >> separator >> icon >> separator >> count) {
        tarData.pieceNames.push_back(icon);
        tarData.piecePerNumbers.push_back(count);
        ++tarData.pieceNumbers;
    }
}

void TargetManager::ClearTarget() {
    for (const auto& slot : TargetGroup) slot->setActive(false);
}

void TargetManager::InitTarget() {
    if (tarData.targetType == 1 || tarData.targetType == 2) {
        TargetName->text = tarData.targetType == 1 ? "Target" : "Weapon";
    } else {
        logError("targetType config error");
    }
    for (int k = 0; k < tarData.pieceNumbers; ++k) {
        const int count = tarData.piecePerNumbers[k];
        TargetGroup[k]->setActive(true);
        // Icon numbers start at 1, the skin list at 0; a number outside the list makes at() throw.
        TargetGroup[k]->child(iconName(k)).get<Image>()->setSprite(skin.at(tarData.pieceNames[k] - 1));
        TargetTypeUILable[k]->text = count == 0 ? "" : "x " + std::to_string(count);
    }
    adjustPos();
}

void TargetManager::adjustPos() {
    // Each goal sits in the middle of an equal share: a distance of 300 with 3 goals gives shares
    // of 100 and offsets of 50, 150 and 250 from the first slot. Callers make sure there is at
    // least one goal, or this would divide by zero.
    const float cell = distance / static_cast<float>(tarData.pieceNumbers);
    for (int k = 0; k < tarData.pieceNumbers; ++k) {
        TargetGroup[k]->localPosition = startTargetAniPos + Vec3{cell * (static_cast<float>(k) + 0.5F), 0, 0};
    }
}

}  // namespace crumb
