// The read-outs of the pet on show: its level, and what its skills are worth now and after the next upgrade.
#pragma once

#include "pets/room/room_common.h"
#include "platform/draw/label.h"
#include "platform/widgets/slider.h"
#include "sound/audio_player.h"

namespace crumb {

/// Redraws when it is shown, and when the pet on show or its level has changed.
class ShownPetDisplay : public Component {
protected:
    virtual void show(int pet, int level) = 0;
    Label& ownLabel() const { return *node().get<Label>(); }

private:
    void onEnable() final { redraw(); }
    void onUpdate() final;
    void redraw();

    int pet_ = kNoPet;
    int level_ = 0;
};

/// A skill's row on the pet page.
class UpgradePetPanelUiChange final : public ShownPetDisplay {
public:
    Ref<Label> BeforeUpgradeLabel;
    Ref<Label> AfterUpgradeLabel;
    Ref<Slider> Silder;
    int skill_num = 1;

private:
    void show(int pet, int level) override;
};

/// A skill's line of the upgrade panel's summary. At the top level it hides its node.
class UpgradePetInfoPanelUiChange final : public ShownPetDisplay {
public:
    Ref<Label> lv_before;
    Ref<Label> lv_after;
    Ref<Label> lv_before_num;
    Ref<Label> lv_after_num;
    int skill_num = 1;

private:
    void show(int pet, int level) override;
};

/// Opens a skill's window and keeps its notes true. All the notes are optional.
class SkillInfo final : public ShownPetDisplay {
public:
    void ShowSkillInfo();
    void CloseSkillInfo();

    Ref<Node> skill_info;
    Ref<Node> label_skill_intro;   ///< At the top level.
    Ref<Node> label_skill_intro1;  ///< Below it.
    Ref<Node> UnlockSkillLabel;
    Ref<Node> UnlockSkillLabel_8;
    int PetSkillNum = 1;
    Ref<AudioPlayer> ap;

private:
    void show(int pet, int level) override;
};

/// The locked and the open look of the skills learnt at levels 5 and 8. Either pair may be left out.
class UnlockUpgradeSilder final : public ShownPetDisplay {
public:
    Ref<Node> LockSilder_5;
    Ref<Node> UnlockSilder_5;
    Ref<Node> LockSilder_8;
    Ref<Node> UnlockSilder_8;

private:
    void show(int pet, int level) override;
};

/// The number of the skill whose window was opened last.
class UpdateSkillNum final : public ShownPetDisplay {
    void show(int pet, int level) override;
};

/// The coins of the pet's skill that pays coins.
class UpdateSkillCoinSingle final : public ShownPetDisplay {
    void show(int pet, int level) override;
};

class PetInfoLevel final : public ShownPetDisplay {
    void show(int /*pet*/, int level) override { ownLabel().text = petLevelText(level); }
};

}  // namespace crumb
