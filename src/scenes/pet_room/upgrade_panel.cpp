// A pet's upgrade: what the next level brings, and its price.

#include "map_scene/display/small_displays.h"
#include "pets/room/upgrade_pet.h"
#include "player_data/game_data.h"
#include "scenes/kit/kit.h"
#include "scenes/pet_room/pet_figures.h"
#include "scenes/pet_room/pet_room.h"
#include "scenes/pet_room/skill_looks.h"

namespace crumb {
namespace {

constexpr float kSummaryLine = 58;

// Each line shows its own skill's values, but they share one pair of level labels, which every
// display gets as lv_before and lv_after.
void addUpgradeSummary(Node& dialog, int pet, float top) {
    Node& levels = dialog.addChild("levels");
    const Change level = addChange(levels, {0, top}, 30);
    for (int row = 1; const SkillRow& skill : skillsOf(pet)) {
        // Each line hides itself at the top level, and the first takes the levels with it.
        Node& summary = row == 1 ? levels : dialog.addChild("summary");
        const Vec2 at{0, top - kSummaryLine * static_cast<float>(row)};
        Node& line = kit::picture(summary, "line", "ui/panel/inset", at, {352, 54}).node();
        addGiftIcon(line, skill.gift, {-146, 0}, 40);
        kit::label(line, "title", skillTitle(skill), {-120, 9}, kit::aligned(Align::Left, kit::plum(17)));
        const std::string from = skill.fromLevel > 1 ? ", from " + petLevelText(skill.fromLevel) : "";
        kit::label(line, "unit", skillUnit(skill) + from, {-120, -11}, kit::aligned(Align::Left, kit::plum(14)));

        const Change value = addChange(line, {108, 0}, 20);
        auto& display = summary.add<UpgradePetInfoPanelUiChange>();
        display.lv_before = level.before;
        display.lv_after = level.after;
        display.lv_before_num = value.before;
        display.lv_after_num = value.after;
        // The row is stepped here, after its last use in the pass: `at` and the choice of summary
        // need the old number.
        display.skill_num = row++;
    }
}

Node& addTopLevelNote(Node& dialog, Vec2 at) {
    Node& note = dialog.addChild("MaxLabel").at(at).hidden();
    for (const float x : {-64.F, 0.F, 64.F}) kit::icon(note, "star", "ui/icon/star", {x, x == 0 ? 56 : 46}, 60);
    kit::label(note, "level", petLevelText(kMaxPetLevel), {0, -10}, kit::gold(40));
    kit::label(note, "words", "All grown up!", {0, -54}, kit::plum(24));
    return note;
}

// The sound and the stars are started in the builder, so they begin when an effect is made from
// the template and not when the panel is built.
Template upgradeSparkle(AudioPlayer& audio) {
    return {"UpgradeEffect", [sounds = Ref{audio}](Node& effect) {
                sounds->game_reward.play();
                effect.add<ParticleSystem>(magicStars(22, 170));
                effect.add<DestoryByMyself>();
            }};
}

}  // namespace

Node& addUpgradePanel(const PetRoom& room, Node& page, int pet, Handler onClose) {
    // The window grows by one line for each skill, and the places below are measured from its
    // edges. With two skills it is 396 + 116 = 512 high: portrait at y 116, levels at 20, lines at
    // -38 and -96, button at -186. The last line stays 90 above the button for any number of
    // skills.
    const float height = 396 + kSummaryLine * static_cast<float>(skillsOf(pet).size());
    const auto panel = kit::popup(page, "upgradePanel", std::string{GameData::PetName.at(pet)}, {420, height});
    panel.closeButton(std::move(onClose));

    const Vec2 portraitPlace{0, height / 2 - 140};
    const Vec2 buttonPlace{0, 70 - height / 2};
    kit::shine(panel.dialog, portraitPlace, 190);
    Node& portrait = addPetPortrait(panel.dialog, pet, portraitPlace, 136);
    addUpgradeSummary(panel.dialog, pet, portraitPlace.y - 96);

    // The button is made without an action, because its action belongs to the component that is
    // then put on its own label.
    Node& button = kit::iconTextButton(panel.dialog, "ui/icon/coin", "", kit::Glaze::Gold, buttonPlace, {210, 66}, {});
    auto& cost = button.child("Label").add<UpgradePetCostCoin>();
    button.name = "price";
    button.get<Button>()->onTap = handler("OnclickUpgrade", cost, &UpgradePetCostCoin::OnclickUpgrade);
    cost.UpgradeButton = button;
    // Halfway between the levels and the button, over the place of the lines. The scale follows
    // the window's height: 1.28 for a height of 512.
    cost.MaxLabel = addTopLevelNote(panel.dialog, {0, (portraitPlace.y - 96 + buttonPlace.y) / 2});
    cost.MaxLabel->scaled(height / 400);
    cost.UpgradeEffect = upgradeSparkle(room.menu.audio);
    cost.effectPlace = portrait;
    cost.shopPanel = room.shop;
    return panel.root;
}

}  // namespace crumb
