/*
 * Keeps the pet pages' figures, sliders and locks in step with the pet on show.
 * `ShownPetDisplay::onUpdate` compares that pet and its level with the pair drawn last, and
 * `redraw` stores the new pair and hands it to `show`, which each display fills in its own way.
 */
#include "pets/room/pet_displays.h"

#include "pets/skills/skill_table.h"

namespace crumb {
namespace {

std::string skillValueText(const SkillRow& skill, int level) {
    // Callers ask for `level + 1` to preview an upgrade; at the top the cap repeats the last
    // value.
    return std::to_string(skill.valueAt(std::min(level, kMaxPetLevel))) + (skill.isChance() ? "%" : "");
}

void showEither(const Ref<Node>& first, const Ref<Node>& second, bool showSecond) {
    if (!first || !second) return;
    first->setActive(!showSecond);
    second->setActive(showSecond);
}

}  // namespace

void ShownPetDisplay::onUpdate() {
    // The pet is compared first, so `pet_` is used as an index only when it equals the pet on
    // show.
    if (pet_ != PetGameData::current_show_pet_id || level_ != PetGameData::AllPetsLv[pet_]) redraw();
}

void ShownPetDisplay::redraw() {
    pet_ = PetGameData::current_show_pet_id;
    level_ = PetGameData::AllPetsLv[pet_];
    show(pet_, level_);
}

void UpgradePetPanelUiChange::show(int pet, int level) {
    const SkillRow& skill = skillRow(pet, skill_num);
    BeforeUpgradeLabel->text = skillValueText(skill, level);
    AfterUpgradeLabel->text = skillValueText(skill, level + 1);
    // Fills to the level that the upgrade would reach. Without the cast, whole-number division
    // would give 0 for the lower levels.
    Silder->setValue(static_cast<float>(level + 1) / kMaxPetLevel);
    Silder->thumb->setActive(level < kMaxPetLevel);
}

void UpgradePetInfoPanelUiChange::show(int pet, int level) {
    if (level >= kMaxPetLevel) return node().setActive(false);
    const SkillRow& skill = skillRow(pet, skill_num);
    lv_before->text = petLevelText(level);
    lv_after->text = petLevelText(level + 1);
    lv_before_num->text = skillValueText(skill, level);
    lv_after_num->text = skillValueText(skill, level + 1);
}

void SkillInfo::ShowSkillInfo() {
    ap->button_click.play();
    // Set before the panel appears, because `UpdateSkillNum::show` picks its skill by it.
    PetGameData::current_show_pet_skill = PetSkillNum;
    skill_info->setActive(true);
}

void SkillInfo::CloseSkillInfo() {
    ap->button_click.play();
    skill_info->setActive(false);
}

void SkillInfo::show(int /*pet*/, int level) {
    showEither(label_skill_intro1, label_skill_intro, level >= kMaxPetLevel);
    if (UnlockSkillLabel) UnlockSkillLabel->setActive(level < kSecondSkillLevel);
    if (UnlockSkillLabel_8) UnlockSkillLabel_8->setActive(level < kThirdSkillLevel);
}

void UnlockUpgradeSilder::show(int /*pet*/, int level) {
    // Opens at exactly the level where `SkillInfo` drops its unlock label, which shows below it.
    showEither(LockSilder_5, UnlockSilder_5, level >= kSecondSkillLevel);
    showEither(LockSilder_8, UnlockSilder_8, level >= kThirdSkillLevel);
}

void UpdateSkillNum::show(int pet, int level) {
    ownLabel().setNumber(skillRow(pet, PetGameData::current_show_pet_skill).valueAt(level));
}

void UpdateSkillCoinSingle::show(int pet, int level) {
    for (const SkillRow& skill : skillsOf(pet)) {
        // A pet without a coin skill leaves the label as it was.
        if (skill.gift == PetGift::Coins) ownLabel().setNumber(skill.valueAt(level));
    }
}

}  // namespace crumb
