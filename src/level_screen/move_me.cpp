/*
 * Slides its node to the rest position, two seconds later if a pet is chosen, and starts the level
 * only when the slide has ended.
 */
#include "level_screen/move_me.h"

#include "board_engine/zelt_utils.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/game_ui_manager.h"
#include "platform/motion/tween.h"
#include "player_data/game_limits.h"
#include "player_data/guidedata.h"
#include "player_data/pet_game_data.h"

namespace crumb {
namespace {

constexpr float kPetEntranceSeconds = 2;

}  // namespace

void MoveMe::onStart() {
    const bool hasPet = PetGameData::current_click_pet_ID != kNoPet;
    moveTo(node(), kRestPosition, 1).delay(hasPet ? kPetEntranceSeconds : 0).ease(Ease::OutBack).then([this] {
        onCompelet();
    });
}

void MoveMe::onCompelet() {
    if (wc().BossPanelobj) wc().BossPanelobj->setActive(true);
    // Without a screen the level does not start, and the guide is not moved on either.
    if (!gum) return;
    gum->startGame();
    wc().showBloodBar();
    if (Guidedata::guide_state) Guidedata::guide_change_nextstate = true;
}

}  // namespace crumb
