/*
 * Sets up the level screen and keeps the goals at its top up to date. `onCreate` gathers what
 * `onStart` needs; `onStart` fills the goal slots, labels and boosters from the rules. The goal
 * list and the slot list share one order, so an index into one names the same goal in the other,
 * as far as there are slots.
 */
#include "level_screen/game_ui_manager.h"

#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/boosters/booster_table.h"
#include "level_screen/effects/pop_ups.h"
#include "level_screen/result/gea_controlr.h"
#include "platform/core/log.h"
#include "player_data/game_data_manager.h"

namespace crumb {

void GameUIManager::onCreate() {
    GEAcontrolr = node().get<GEAControlr>();
    // Read here because `placeLevelLabel`, called from `onStart`, shows it.
    currentLevel = playerData().getLevelNumber();
}

void GameUIManager::onStart() {
    choiceToptargetPanel();
    oriScale = node().localScale;
    newSize = oriScale * kComboPopScale;
    combotxt->node().localScale = Vec3{0};
    initSoundAndMusicButton();
    placeLevelLabel();
    // Without an attack count the label stays unset, which is how `countdonwAttack` knows to do
    // nothing.
    if (wc().isAttackBearGame && wc().isHaveAttackCount) {
        attack_left->setActive(true);
        attack_left_Label = attack_left->child("Label").get<Label>();
        attack_left_Label->setNumber(wc().AttackCount);
    }
    for (const Ref<Node>& star : star_on) star->setActive(false);
    for (const Booster& booster : kBoosters) changePropertystatus(booster.tag);
    updateMovedLable(wc().allowedMoves);
    updateTimeLable(wc().TimeGiven);
    changeCoinNumLabel();
    setPaused(false);
}

void GameUIManager::startGame() {
    // A level may have started by itself, and a second start would open its input in the middle of a move.
    if (gm().gameState() == GameState::GamePending) wc().startThisGame();
    pauseIfMinimised();
}

void GameUIManager::placeLevelLabel() {
    const int column = gm().boardWidth / 2 - 2;
    // Integer division gives -4 for heights of 8 and 9 alike; the lift below tells them apart. A 9
    // by 9 board puts the label at x 6 and y -13.8, and a height of 8 at y -12.3.
    const int row = -gm().boardHeight / 2;
    const float lift = gm().boardHeight % 2 == 0 ? 1.5F : 0;
    LevelNum->setNumber(currentLevel);
    LevelLabel->localPosition = {3 * column, 3.2F * static_cast<float>(row) - 1 + lift, 79};
}

void GameUIManager::choiceToptargetPanel() {
    typeList = wc().goalSlots();
    for (const GoalSlot& goal : typeList) typeTotalCount += goal.count;
    InitTargetPanel();
}

void GameUIManager::InitTargetPanel() {
    const std::size_t shown = std::min(typeList.size(), topTargetGroup.size());
    if (shown < typeList.size()) logWarning("Only {} of the level's {} goals have a slot", shown, typeList.size());
    // Without a goal the index below would fall before the first group.
    if (shown == 0) return;
    // Each group is the layout for one number of goals: three goals take the group at index 2,
    // which must have at least three children.
    Node& group = *topTargetGroup[shown - 1];
    for (Node* slot : group.children()) grouplist.emplace_back(slot);
    for (std::size_t i = 0; i < shown; ++i) {
        const GoalSlot& goal = typeList[i];
        grouplist[i]->get<Image>()->setSprite(getFlyUpPieceSprite(goal.kind, goal.variant));
        // Outside a bear level, a goal that starts at 0 is ticked at once.
        changeTopTargetTypeLable(static_cast<int>(i), goal.count);
    }
    group.setActive(true);
}

void GameUIManager::changeTopTargetTypeLable(int index, int leftCount) {
    // Goals beyond the last slot were left out of the list and have nothing to update.
    if (index >= std::ssize(grouplist)) return;
    const Node& slot = *grouplist[index];
    Node& count = slot.child(slotChildName("count", index));
    Node& tick = slot.child(slotChildName("enough", index));
    if (wc().isAttackBearGame) {
        // The bear's life bar tells the progress instead.
        count.setActive(false);
    } else if (leftCount > 0) {
        count.get<Label>()->setNumber(leftCount);
    } else if (!tick.activeSelf()) {
        // The tick shown below bars this branch from then on, so the sound plays once per goal
        // however often 0 is reported.
        count.setActive(false);
        tick.setActive(true);
        sounds().misssionComplateOne.play();
    }
}

std::string GameUIManager::getFlyUpPieceSprite(GoalKind kind, int variant) const {
    // A variant outside the list gives an empty name instead of reading past its end.
    const auto pick = [variant](const std::vector<std::string>& skins) {
        return variant >= 0 && variant < std::ssize(skins) ? skins[variant] : std::string{};
    };
    switch (kind) {
        case GoalKind::Colour: return pick(normalpiece_skin);
        case GoalKind::RandomMonster: return randomMonster_skin;
        case GoalKind::Treasure: return pick(Treasure_skin);
        case GoalKind::Shade: return shade_skin;
        case GoalKind::Boss: return boss_skin;
        case GoalKind::UpMonster: return pick(upMonster_skin);
        case GoalKind::Lollipop: return lollipop_skin;
        case GoalKind::ChristmasTree: return Christmastree_skin;
        case GoalKind::ColorJelly: return colorJelly_skin;
        case GoalKind::SpecialHV: return specialHV_skin;
        case GoalKind::SpecialBoom: return specialBoom_skin;
        case GoalKind::SpecialRainbow: return specialRainbow_skin;
        case GoalKind::SilverCoin: return silverCoin_skin;
        case GoalKind::Chocolate: return chocolate_skin;
    }
    return {};
}

Node* GameUIManager::getSlotUIPostion(const std::string& spriteName) {
    // Not an equality: a blinking icon shows a twin with a longer name.
    const auto slot = std::ranges::find_if(grouplist, [&](const Ref<Node>& candidate) {
        return candidate->get<Image>()->spriteName().find(spriteName) != std::string::npos;
    });
    // Null means that no slot shows the goal, so callers must test for it; of several matches, the
    // first counts.
    return slot == grouplist.end() ? nullptr : slot->get();
}

}  // namespace crumb
