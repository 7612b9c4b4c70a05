// A skill on the pet page, and the window that explains it.

#include <fmt/format.h>

#include "pets/room/pet_displays.h"
#include "player_data/game_data.h"
#include "scenes/kit/kit.h"
#include "scenes/pet_room/pet_room.h"
#include "scenes/pet_room/skill_looks.h"

namespace crumb {
namespace {

constexpr Vec2 kSkillRowSize{456, 68};
// The title, the level bar and the unlock note all start at this x, so one change moves all three
// and keeps them in line.
constexpr float kSkillTextLeft = -162;

Node& addUnlockNote(Node& parent, const SkillRow& skill, Vec2 at) {
    Node& note = parent.addChild("unlockNote").at(at);
    kit::icon(note, "padlock", "ui/icon/lock", {10, 0}, 22);
    kit::label(note, "words", "Unlocks at " + petLevelText(skill.fromLevel), {26, 0},
               kit::aligned(Align::Left, kit::plum(16)));
    return note;
}

// The number ends at x -80 and the caption starts at -72, so they read as one phrase however many
// digits there are. The label starts out empty; its text is left to the component added below.
void addSkillNumber(Node& dialog, const SkillRow& skill) {
    Node& plate = kit::picture(dialog, "plate", "ui/panel/inset", {0, -92}, {340, 64}).node();
    Node& number = kit::label(plate, "skillNumber", "", {-80, 0}, kit::aligned(Align::Right, kit::gold(36))).node();
    if (skill.gift == PetGift::Coins) {
        number.add<UpdateSkillCoinSingle>();
    } else {
        number.add<UpdateSkillNum>();
    }
    kit::label(plate, "caption", skillNumberCaption(skill), {-72, 0},
               kit::aligned(Align::Left, kit::plum(19, {232, 50})));
}

void addSkillWindow(SkillInfo& info, Node& sheet, int pet, const SkillRow& skill) {
    const auto window = kit::popup(sheet, "skill_info", skillTitle(skill), {410, 480});
    window.closeButton(handler("CloseSkillInfo", info, &SkillInfo::CloseSkillInfo));
    info.skill_info = window.root;

    Node& dialog = window.dialog;
    kit::shine(dialog, {0, 118}, 150);
    addGiftIcon(dialog, skill.gift, {0, 118}, 88);
    kit::label(dialog, "story", skillStory(pet, skill), {0, 6}, kit::plum(20, {336, 116}));
    addSkillNumber(dialog, skill);

    // A skill learnt after level 1 also gets the padlock line at y -182, so the advice moves up
    // from -164 to -150 to make room.
    const bool learntLater = skill.fromLevel > 1;
    const Vec2 advice{0, learntLater ? -150 : -164};
    // This line and the next are built on the same spot and would overlap if both were shown at
    // once.
    info.label_skill_intro1 =
        kit::label(dialog, "label_skill_intro1",
                   fmt::format("It gets better as {} levels up.", GameData::PetName.at(pet)), advice, kit::plum(17))
            .node();
    info.label_skill_intro =
        kit::label(dialog, "label_skill_intro", "This skill is at its very best!", advice, kit::plum(17)).node();
    // A skill known from level 1 leaves both unlock labels unset. Otherwise one is set: the first
    // for kSecondSkillLevel, the other for a skill learnt at a different level.
    if (!learntLater) return;
    (skill.fromLevel == kSecondSkillLevel ? info.UnlockSkillLabel : info.UnlockSkillLabel_8) =
        addUnlockNote(dialog, skill, {-70, -182});
}

Slider& addLevelBar(Node& row, const SkillRow& skill) {
    constexpr float kWidth = 172;
    // kit::bar hands back the filling, whose parent is the whole bar. The centre is the left edge
    // plus half the width, -162 + 86 = -76, so the bar runs from -162 to 10.
    Image& filling = kit::bar(row, "Silder", "green", {kSkillTextLeft + kWidth / 2, -11}, {kWidth, 24});
    Node& bar = *filling.node().parent();
    auto& slider = bar.add<Slider>(filling);
    // The slider measures in the filling's own units.
    Node& rail = bar.addChild("rail").scaled(filling.node().localScale.x);
    slider.thumb = kit::icon(rail, "SilderThumb", "pets/egg/thumb", {0, 0}, 26).node();
    if (skill.fromLevel == 1) return slider;

    auto& gate = row.add<UnlockUpgradeSilder>();
    const bool second = skill.fromLevel == kSecondSkillLevel;
    (second ? gate.UnlockSilder_5 : gate.UnlockSilder_8) = bar;
    (second ? gate.LockSilder_5 : gate.LockSilder_8) = addUnlockNote(row, skill, {kSkillTextLeft, -11});
    return slider;
}

}  // namespace

void addSkillRow(const PetRoom& room, Node& sheet, int pet, int row, Vec2 at) {
    const SkillRow& skill = skillRow(pet, row);
    Node& card = kit::picture(sheet, "skill " + std::to_string(row), "ui/panel/card", at, kSkillRowSize).node();
    addGiftIcon(card, skill.gift, {-193, 2}, 48);
    kit::label(card, "title", skillTitle(skill), {kSkillTextLeft, 15}, kit::aligned(Align::Left, kit::plum(19)));
    kit::label(card, "unit", skillUnit(skill), {98, -13}, kit::plum(15));

    auto& values = card.add<UpgradePetPanelUiChange>();
    const Change change = addChange(card, {98, 12}, 21);
    values.BeforeUpgradeLabel = change.before;
    values.AfterUpgradeLabel = change.after;
    values.Silder = addLevelBar(card, skill);
    // The same row number goes to the values here and to the window's component below. It must be
    // the one that skillRow was asked for, or the card would mix two skills.
    values.skill_num = row;

    auto& info = card.add<SkillInfo>();
    info.PetSkillNum = row;
    info.ap = room.menu.audio;
    kit::iconButton(card, "info", kit::Glaze::Blue, {196, 2}, 44,
                    handler("ShowSkillInfo", info, &SkillInfo::ShowSkillInfo))
        .name = "skillButton " + std::to_string(row);
    // The window hangs on the sheet and not on the card, so its place does not depend on the row
    // that opens it.
    addSkillWindow(info, sheet, pet, skill);
}

}  // namespace crumb
