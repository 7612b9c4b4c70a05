// A pet's skill on its way: a first trail lights the skill's icon, and a second carries the gift to its target.
#pragma once

#include "pets/skills/skill_table.h"
#include "platform/motion/tween.h"

namespace crumb {

class GameManager;
class GameUIManager;
class WinningConditions;

/// All its nodes are on the interface.
class PetSkillProduceInGame final : public Component {
public:
    void ProduceSkill(PetGift skill_num);

    std::array<Ref<Node>, kSkillNumbers> SkillsImg;
    /// For the gifts that do not go to the board: the booster buttons and the moves label.
    std::array<Ref<Node>, kSkillNumbers> Skill_to_transform;
    Ref<Node> SkillEffect;  ///< The burst where the first trail lands.
    Ref<Node> TuoWeiEffect;
    Ref<Node> TuoWeiEffect1;
    Ref<GameManager> gm;
    Ref<GameUIManager> gum;
    Ref<WinningConditions> WC;

protected:
    void onStart() override { temp_position = TuoWeiEffect->position(); }

private:
    using Landing = void (PetSkillProduceInGame::*)(PetGift);

    void fly(Node& trail, Vec3 target, float speed, Landing landed, PetGift skill_num);
    void ResetEffect(PetGift skill_num);
    Routine UnactiveSkill(PetGift skill_num);
    void convertPiece(PetGift skill_num);
    void ResetEffect1(PetGift skill_num);
    Node& icon() const { return *SkillsImg.at(static_cast<std::size_t>(skill_sign)); }

    PetGift skill_sign{};  ///< Whose icon was lit last.
    Vec3 temp_position{0};
};

}  // namespace crumb
