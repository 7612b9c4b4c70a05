// What the win and the lose panel share.

#include <fmt/format.h>

#include "level_screen/result/target_get_from_game.h"
#include "scenes/level/interface/parts.h"

namespace crumb {

// Fills `levelNumber` with the label that will show the number; until something sets it, it reads
// "0". The word is aligned right and the number left, so a longer number grows away from the word
// instead of over it.
kit::Popup buildResultPopup(Node& ui, std::string name, Vec2 size, Ref<Label>& levelNumber) {
    const auto panel = kit::popup(ui, std::move(name), "Level", size);
    panel.dialog.get<kit::PopIn>()->setEnabled(false);
    panel.root.child("shield").add<kit::FadeIn>();
    panel.title.style.align = Align::Right;
    panel.title.node().localPosition.x = 14;
    levelNumber =
        kit::label(*panel.title.node().parent(), "LevelNum", "0", {24, 1}, kit::aligned(Align::Left, kit::gold(30)));
    return panel;
}

void buildGoalSummary(LevelScene& scene, Node& dialog, Vec2 at) {
    constexpr float kWidth = 352;
    Node& summary = kit::picture(dialog, "Summary", "ui/panel/inset", at, {kWidth, 100}).node();
    // Each slot count gets a finished group of its own, so showing the goals is a matter of
    // picking a group. The 12 points keep the outer slots off the edge of the inset.
    summary.add<TargetGetFromGame>().TargetGroup =
        buildSlotGroups(summary, kWidth - 12, [](Node& slot, int index, float room) {
            // The icon shrinks once a slot has less than 64 points: five slots in 340 points still
            // get 56, six get about 49.
            kit::icon(slot, "bg", "", {0, 13}, std::min(56.F, room - 8));
            kit::label(slot, "count", "", {0, -30}, kit::plum(20, {room - 4, 26}));
            kit::icon(slot, slotChildName("enough", index), "ui/icon/tick", {18, -4}, 26);
            kit::icon(slot, slotChildName("noenough", index), "ui/icon/cross", {18, -4}, 26);
        });
    if (scene.wc.isScoreGame && scene.wc.goalSlots().empty()) {
        kit::label(summary, "scoreGoal", fmt::format("Goal: {} points", scene.wc.scoreToReach), {0, 0}, kit::plum(26));
    }
}

}  // namespace crumb
