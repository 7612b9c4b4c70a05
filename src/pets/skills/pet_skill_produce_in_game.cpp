/*
 * Carries a pet's gift over the interface in two flights and grants it at the end of the second.
 * `ProduceSkill` sends the first trail to the burst, `ResetEffect` lights the icon there and
 * starts `UnactiveSkill`, and that routine sends the second trail on to `ResetEffect1`, which pays
 * out. The gift travels along as an argument, while `skill_sign` only remembers whose icon is lit.
 */
#include "pets/skills/pet_skill_produce_in_game.h"

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/boosters/booster_table.h"
#include "level_screen/game_ui_manager.h"
#include "platform/draw/particles.h"
#include "platform/scene/camera.h"

namespace crumb {
namespace {

// World units a second.
constexpr float kSpeedToIcon = 1.5F;
constexpr float kSpeedToScreen = 2;
constexpr float kSpeedToBoard = 1;

}  // namespace

void PetSkillProduceInGame::ProduceSkill(PetGift skill_num) {
    fly(*TuoWeiEffect, SkillEffect->position(), kSpeedToIcon, &PetSkillProduceInGame::ResetEffect, skill_num);
}

void PetSkillProduceInGame::fly(Node& trail, Vec3 target, float speed, Landing landed, PetGift skill_num) {
    trail.setActive(true);
    // The speed is fixed and not the time, so a farther target takes longer. Depth is flattened to
    // 0 whatever the target's own.
    moveAtSpeed(trail, {target.x, target.y, 0}, speed).ease(Ease::InOutSine).then(*this, [this, landed, skill_num] {
        (this->*landed)(skill_num);
    });
}

void PetSkillProduceInGame::ResetEffect(PetGift skill_num) {
    TuoWeiEffect->setActive(false);
    // Without this return to the place saved in `onStart`, the next flight would begin at the
    // burst.
    TuoWeiEffect->setPosition(temp_position);
    // The pet's other skill may still have its icon up, and nothing else would take that down.
    icon().setActive(false);
    // Changed only once the old icon is down, because `icon()` finds it through this field.
    skill_sign = skill_num;
    SkillEffect->setActive(true);
    SkillEffect->get<ParticleSystem>()->play();
    icon().setActive(true);
    start(UnactiveSkill(skill_num));
}

Routine PetSkillProduceInGame::UnactiveSkill(PetGift skill_num) {
    co_await seconds(1.5F);
    TuoWeiEffect1->setActive(true);
    const Landing landed = &PetSkillProduceInGame::ResetEffect1;
    // An empty entry marks a gift for the board. `at` throws for `Coins`, whose number 10 is
    // already past the ten entries.
    if (const Ref<Node>& target = Skill_to_transform.at(static_cast<std::size_t>(skill_num))) {
        fly(*TuoWeiEffect1, target->position(), kSpeedToScreen, landed, skill_num);
    } else {
        convertPiece(skill_num);
        co_await seconds(0.3F);
        // Read after the conversion and the pause. With no cell there is nowhere to fly, so the
        // landing runs at once and hides the trail.
        if (const Board* cell = WC->selected_temp) {
            const Vec3 place = betweenLayers(cell->position, Layer::Main, Layer::Interface);
            fly(*TuoWeiEffect1, place, kSpeedToBoard, landed, skill_num);
        } else {
            ResetEffect1(skill_num);
        }
    }
    icon().setActive(false);
}

void PetSkillProduceInGame::convertPiece(PetGift skill_num) {
    switch (skill_num) {
        case PetGift::LinePiece: return WC->PetrandomSpecialABoard();
        case PetGift::ColourBomb: return WC->PetrandomSpecialABoard_Wipe();
        // `Bomb` and `RainbowBomb` both end here.
        default: return WC->PetrandomSpecialABoard_Bomb();
    }
}

void PetSkillProduceInGame::ResetEffect1(PetGift skill_num) {
    TuoWeiEffect1->setActive(false);
    // `TwoMoves` has tag 0, so it goes on to the second test and gives back 2 moves. A board gift
    // has 0 moves as well and adds nothing, its piece having been converted before the flight.
    if (const Booster* booster = findBooster(boosterTagOf(skill_num))) {
        booster->add(1);
        gum->changePropertystatus(booster->tag);
    } else if (const int moves = movesOf(skill_num)) {
        WC->giveMovesBack(moves);
    }
}

}  // namespace crumb
