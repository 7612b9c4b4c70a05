/*
 * Fills a result panel's goal summary once, when the panel starts. It takes the screen's goals,
 * drops those that ask for nothing, and switches on the one group laid out for the number that
 * remain.
 */
#include "level_screen/result/target_get_from_game.h"

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/screen_parts.h"

namespace crumb {
namespace {

// With 20 asked and 5 remaining, the text is "15/20" and the "noenough" mark shows. After a won
// bear level only the achieved number is written.
void summarise(const GoalSlot& goal, const Node& slot, int index) {
    const int achieved = goal.count - wc().remaining(goal);
    slot.child("bg").get<Image>()->setSprite(screen().getFlyUpPieceSprite(goal.kind, goal.variant));
    const bool beatBear = wc().isAttackBearGame && wc().isPlayerWon();
    const bool enough = achieved >= goal.count;
    slot.child(slotChildName("enough", index)).setActive(enough);
    slot.child(slotChildName("noenough", index)).setActive(!enough);
    slot.child("count").get<Label>()->text =
        std::to_string(achieved) + (beatBear ? "" : "/" + std::to_string(goal.count));
}

}  // namespace

void TargetGetFromGame::onStart() {
    // A copy, because the filter below removes entries that the screen's own list must keep.
    std::vector<GoalSlot> goals = screen().typeList;
    std::erase_if(goals, [](const GoalSlot& goal) { return goal.count <= 0; });
    const std::size_t shown = std::min(goals.size(), TargetGroup.size());
    if (shown == 0) return;
    Node& group = *TargetGroup[shown - 1];
    group.setActive(true);
    // Goal i goes to child i, so the group's children must stand in goal order.
    const std::vector<Node*> grouplist = group.children();
    for (std::size_t i = 0; i < shown; ++i) summarise(goals[i], *grouplist[i], static_cast<int>(i));
}

}  // namespace crumb
