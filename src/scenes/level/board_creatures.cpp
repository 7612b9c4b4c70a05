// The creatures that span several cells: the dragon in his cup of jam, and the snowmen. Lengths are world units.

#include "kinds/panels/boss_panel.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/characters/blood_bar.h"
#include "level_screen/effects/when_shown.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/text.h"
#include "scenes/level/board_art.h"
#include "scenes/level/board_style.h"
#include "scenes/level/effect_recipes.h"

namespace crumb {
namespace {

/// Both are drawn to cover two cells by two.
constexpr float kCreatureSide = kCellUnits * 2;
// The names serve twice: as child nodes of the boss and as the paths by which his clips reach
// them.
constexpr std::array<std::pair<const char*, const char*>, 3> kBossLooks{{{"BossPanel", "board/props/dragon_proud"},
                                                                         {"BossPanel2", "board/props/dragon_swimming"},
                                                                         {"BossPanel3", "board/props/dragon_dizzy"}}};

// The pivot is 4 units below the parent's middle and the picture 4 above the pivot, so the figure
// looks centred but squashes and stretches from its feet.
Node& addStanding(Node& parent, std::string name, std::string_view sprite) {
    Node& figure = addPart(parent, std::move(name), sprite, {0, -kCreatureSide / 2}, {0, kCreatureSide / 2});
    figure.get<Image>()->size = Vec2{kCreatureSide};
    return figure;
}

/// The shorter side of the box around the boss's cells.
float bossSide() {
    // The box starts inside out, so the first centre replaces both corners.
    Rect box{Vec2{1e6F}, Vec2{-1e6F}};
    for (const BoardPanel* panel : wc().bossPanelList) {
        const Vec2 centre{panel->master().localPos};
        box = {glm::min(box.min, centre), glm::max(box.max, centre)};
    }
    // The centres lie half a cell inside the outline, hence the extra cell. Two by two cells have
    // centres 4 apart, giving 4 + 4 = 8 and a scale of 1; three by two give 12 by 8, and again 8.
    // With no boss panels the negative size is raised to 0, which leaves one cell.
    const Vec2 size = glm::max(box.size(), Vec2{0}) + kCellUnits;
    return std::min(size.x, size.y);
}

void buildBoss(Node& boss) {
    // The boss panels are measured when the template builds a boss, not when dressCreatures stores
    // it, so bossPanelList has to be filled by then.
    boss.scaled(bossSide() / kCreatureSide);
    Clip idle = Clip{"idle", 2}.looped();
    Clip flinch = Clip{"flinch", 0.5F}.thenPlay("idle");
    for (const auto& [name, sprite] : kBossLooks) {
        // The new child is added before the count is taken, so the first look sees 1 and is the
        // active one. This needs a boss node that starts without children.
        addStanding(boss, name, sprite).setActive(boss.children().size() == 1);
        // Both clips move all three looks alike, so the same animation fits whichever look is
        // active.
        idle.scale(name, {{0, {1, 1}}, {0.5F, {0.99F, 1.03F}}, {1, {1, 1}}});
        flinch.scale(name, {{0, {1.12F, 0.86F}}, {1, {1, 1}, Ease::OutElastic}});
    }
    boss.add<Animator>().add(idle).add(flinch).play("idle");
}

/// The rules scale the bar by 0.052 across and 0.07 up, which its face evens out.
void buildBloodBar(Node& bar) {
    Node& face = bar.ordered(kMarkerOrder).addChild("face").at(0, -10);
    // The height becomes 0.07 * 0.743 = 0.052, equal to the width's scale, so the bar and its
    // lettering keep their proportions.
    face.localScale.y = 0.052F / 0.07F;
    bar.add<Slider>(kit::bar(face, "bar", "pink", {0, 0}, {140, 28}));
    bar.add<BloodBar1>().blood_label = kit::label(face, "blood_label", "", {0, 0}, kit::white(23));
}

void buildBossHit(Node& effect) {
    Emitter jam = fx::debris("drop", {rgb(0xe5236f), fx::kPink}, 7, 1.4F);
    // Widens the 2 by 2 area that debris() sets, as the boss is broader than a cell.
    jam.area = {5, 2};
    fx::paint(effect, {}, {jam, fx::burst("star", {fx::kGold}, 3, 1.8F, 5)});
    effect.add<WhenShown>([] {
        // Without a boss body the hit shows its particles alone. The name must match the clip from
        // buildBoss, which returns to "idle" by itself.
        if (const Ref<Node>& body = wc().BossPanelobj) body->get<Animator>()->play("flinch");
    });
}

void buildSnowman(Node& snowman) {
    addStanding(snowman, "body", "board/props/snowman");
    const std::vector<Key<std::string>> cheering{{0, "board/props/snowman_cheering"}};
    // The keys are fractions of the clip: he shakes for the first 0.22 of 2 seconds, about 0.44
    // seconds, and then stands still until the loop starts again.
    const Clip shiver = Clip{"idle", 2}.looped().move(
        "body", {{0, {0, 0}}, {0.04F, {0.12F, 0}}, {0.1F, {-0.12F, 0}}, {0.16F, {0.12F, 0}}, {0.22F, {0, 0}}});
    const Clip applaud =
        Clip{"Applaud", 0.9F}
            .sprites("body", cheering)
            .move("body", {{0, {0, 0}}, {0.25F, {0, 0.6F}}, {0.5F, {0, 0}}, {0.75F, {0, 0.6F}}, {1, {0, 0}}})
            .thenPlay("idle");
    // He dances while his cells are still his, and has leapt off by the time that pieces fall into them.
    const Clip freedom = Clip{"Freedom", 2.2F}
                             .sprites("body", cheering)
                             .move("body", {{0, {0, 0}},
                                            {0.12F, {0, 1.4F}},
                                            {0.24F, {0, 0}},
                                            {0.36F, {0, 1.4F}},
                                            {0.48F, {0, 0}},
                                            {0.6F, {0, 1.4F}},
                                            {0.72F, {0, 0}},
                                            {1, {0, 9}, Ease::OutQuad}})
                             .scale("body", {{0.68F, {1, 1}}, {0.74F, {1.15F, 0.85F}}, {0.85F, {0.9F, 1.1F}}})
                             .alpha("body", {{0.82F, 1}, {1, 0}});
    // "Applaud" hands back to "idle", but "Freedom" does not: it ends with the body 9 units up and
    // at alpha 0, and a return to "idle" would bring it out of that pose.
    snowman.add<Animator>().add(shiver).add(applaud).add(freedom).play("idle");
}

}  // namespace

void dressCreatures(LevelScene& scene) {
    scene.wc.BossSprite = {"BossSprite", buildBoss};
    scene.wc.bloodbar = {"bloodbar", buildBloodBar};
    scene.wc.SnowMonsterSprite = {"SnowMonsterSprite", buildSnowman};
    scene.gm.panelManager->get<BossPanel>()->BossEffect = {"BossEffect", buildBossHit};
}

}  // namespace crumb
