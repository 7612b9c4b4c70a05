// Under the awning: the moves or the time, the goals, the star bar and the score.

#include "level_rules/winning_conditions.h"
#include "level_screen/characters/top_target_anim.h"
#include "level_screen/move_me.h"
#include "scenes/level/board_style.h"
#include "scenes/level/interface/parts.h"

namespace crumb {
namespace {

constexpr Vec2 kRosettePlace{-184, 345};
constexpr Vec2 kGoalsPlace{54, 358};
constexpr float kGoalsWidth = 364;
constexpr float kLowerRow = 304;
constexpr float kSlideDistance = 130;

/// Returns a node on the middle of the screen, once it has slid down there.
Node& buildSlider(Node& ui, GameUIManager& gum) {
    // The rest position is in world units and the interface in points, hence the division. The
    // slider starts 130 points above its rest, and its content is shifted back by the same rest,
    // so children can be placed in plain screen coordinates: rest and minus rest cancel once the
    // slide is over.
    const Vec2 rest = Vec2{MoveMe::kRestPosition} / kUnitsPerPoint;
    Node& slider = ui.addChild("TopBar").at(rest.x, rest.y + kSlideDistance);
    slider.add<MoveMe>().gum = gum;
    return slider.addChild("content").at(-rest);
}

// The caption is both the name of the dial and its text, so it may be moved from only at its
// second use.
Label& buildLimit(Node& bar, std::string name, std::string caption) {
    Node& dial = kit::picture(bar, caption, "level/hud/rosette", kRosettePlace).node();
    kit::label(dial, "caption", std::move(caption), {0, 23}, kit::white(15)).node().localPosition.z = -2;
    return kit::label(dial, std::move(name), "0", {0, -5}, kit::white(38, {66, 50}));
}

void buildLimits(LevelScene& scene, Node& bar, GameUIManager& gum) {
    gum.moveleftLable = buildLimit(bar, "moveleftLable", "Moves");
    Node& moves = gum.moveleftLable->node();
    Node& highlight = kit::icon(moves, "bushu", "ui/light/glow", {0, 0}, 84).node().hidden();
    highlight.add<Animator>().add(swelling("pulse", "", 0.5F, {1.3F, 1.3F})).play("pulse");
    // The number and its caption stay in front of the highlight.
    moves.localPosition.z = -2;
    // The highlight is a child of the number, so its depth adds up to -2 + 1 = -1: behind the
    // number and caption at -2, in front of the dial at 0. The camera looks from negative z, so
    // smaller is nearer.
    highlight.localPosition.z = 1;

    // With only a timer the time takes over the dial, and the dial of the moves is switched off.
    // With both limits the moves keep the dial and the time goes to a pill below. Both labels are
    // built in every case, so `gum` has them even when a limit does not apply.
    const bool timeOnly = scene.wc.isTimerGame && !scene.wc.isMaxMovesGame;
    moves.parent()->setActive(!timeOnly);
    gum.timeleftLable = timeOnly ? buildLimit(bar, "timeleftLable", "Time")
                                 : kit::counterPill(scene.ui, "timeleftLable", "ui/icon/clock", {-178, -306}, 96);
    // Switches the label's parent, not the label, so that its surroundings go with it.
    gum.timeleftLable->node().parent()->setActive(scene.wc.isTimerGame);

    scene.wc.popEffectOrigin = bar.addChild("popEffectOrigin").at(kRosettePlace).ordered(kFlyingOrder);
    scene.wc.popEffect = {"popEffect", [](Node& spark) {
                              spark.add<Image>("ui/light/glow");
                              kit::icon(spark, "star", "ui/icon/star", {0, 0}, 44);
                          }};
}

/// With room to spare the count stands beside the icon, otherwise on its corner. A bear's goals have no counts.
void buildGoalSlot(Node& slot, int index, float room, bool counted) {
    // In the 340 points that `buildGoals` passes, three slots get 113 each and have their count
    // beside the icon; four get 85 and have it on the corner.
    const bool beside = counted && room > 100;
    const Vec2 countPlace = beside ? Vec2{55, 0} : Vec2{13, -15};
    // Added to the position, as `buildSlotGroups` has already put the slot in its row. Beside the
    // icon the pair stays centred: the icon is at -27 and the count at -27 + 55 = 28.
    slot.localPosition += beside ? Vec3{-27, 0, 0} : Vec3{-3, 2, 0};
    slot.add<Image>().size = Vec2{beside ? 54.F : 48.F};
    slot.add<TopTargetAnim>();
    kit::label(slot, slotChildName("count", index), "0", countPlace, beside ? kit::plum(30, {52, 40}) : kit::white(21));
    // The tick has the place of the count, so the two are meant to take turns.
    kit::icon(slot, slotChildName("enough", index), "ui/icon/tick", countPlace, beside ? 38 : 28)
        .node()
        .hidden()
        .add<kit::PopIn>(0.1F);
}

void buildGoals(LevelScene& scene, Node& bar, GameUIManager& gum) {
    Node& plate = kit::picture(bar, "Goals", "ui/panel/slot", kGoalsPlace, {kGoalsWidth, 78}).node();
    Node& groups = plate.addChild("topTargetGroup").at(0, 3);
    const bool counted = !scene.wc.isAttackBearGame;
    gum.topTargetGroup = buildSlotGroups(groups, kGoalsWidth - 24, [counted](Node& slot, int index, float room) {
        buildGoalSlot(slot, index, room, counted);
    });
    scene.gm.topTargetPos = groups;

    // Without goal slots the score text fills the empty plate. With slots, a required score moves
    // to a small line over the score, and a score that is not required is not mentioned.
    const bool needsScore = scene.wc.isScoreGame && scene.wc.scoreRequiredWin;
    const std::string points = std::to_string(scene.wc.scoreToReach);
    if (scene.wc.goalSlots().empty()) {
        kit::label(groups, "scoreGoal", needsScore ? "Score " + points + " points" : "Score all you can", {0, 0},
                   kit::plum(28, {kGoalsWidth - 40, 40}));
    } else if (needsScore) {
        kit::label(bar, "scoreGoal", "Goal " + points, {178, kLowerRow - 25}, kit::white(15));
    }
}

void buildStarBar(Node& bar, GameUIManager& gum) {
    constexpr float kWidth = 216;
    gum.FillBar = kit::bar(bar, "FillBar", "gold", {-16, kLowerRow}, {kWidth, 22});
    gum.FillBar->fill = 0;
    Node& groove = *gum.FillBar->node().parent();
    for (std::size_t i = 0; i < gum.star_on.size(); ++i) {
        // Stars stand at one, two and three thirds of the 208 points inside the groove, measured
        // from its middle: about -35, 35 and 104. The divisor must follow the number of stars.
        const Vec2 place{(kWidth - 8) * (static_cast<float>(i + 1) / 3 - 0.5F), 1};
        kit::icon(groove, "star_off", "ui/icon/star_empty", place, 30);
        // Larger than the empty star beneath it, which stays in place and is covered once this one
        // shows.
        gum.star_on[i] = kit::icon(groove, "star_on", "ui/icon/star", place, 36).node().hidden();
        gum.star_on[i]->add<kit::PopIn>(2.5F);
    }
    kit::strip(bar, "scorePlate", "ui/panel/pill", {174, kLowerRow}, {120, 30});
    gum.ScoreLable = kit::label(bar, "ScoreLable", "0", {174, kLowerRow - 1}, kit::plum(20, {104, 26}));
}

}  // namespace

// The awning hangs on the interface itself and so stays put while the bar slides. What the three
// builders store in `gum` is used after them: `addSkillIcons` takes the node of `moveleftLable` as
// a target.
void buildTopBar(LevelScene& scene, GameUIManager& gum) {
    kit::picture(scene.ui, "awning", "level/hud/awning", {0, 367});
    Node& bar = buildSlider(scene.ui, gum);
    buildGoals(scene, bar, gum);
    buildStarBar(bar, gum);
    buildLimits(scene, bar, gum);
}

}  // namespace crumb
