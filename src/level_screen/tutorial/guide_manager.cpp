/*
 * Runs a tutorial as a small state machine whose flags live in `Guidedata`, so that other code can
 * drive it. A polling loop consumes two requests: one shows the current step, the other retires
 * it, pauses, and asks for the next. While a step is on screen, the frame update keeps the input
 * lock and the lifted cells in force. When the steps run out, the tutorial is saved as done; when
 * the game stops being active during a step, it ends unsaved. Both ends pass through the same
 * clean-up.
 */
#include "level_screen/tutorial/guide_manager.h"

#include <utility>

#include "board_engine/game_manager.h"
#include "level_screen/tutorial/lifted_cells.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

constexpr float kTickSeconds = 0.2F;
constexpr float kBetweenStepsSeconds = 1;
constexpr float kHandSeconds = 0.8F;

// Takes numbers counted from 1, while `Guidedata` counts from 0: level 10, step 3 matches indices
// 9 and 2.
bool isStep(int level, int step) {
    return Guidedata::current_level + 1 == level && Guidedata::current_guide_level + 1 == step;
}

Board& cellOf(GuideCell cell) {
    return gm().iBoard({cell.x, cell.y});
}

}  // namespace

// `guide_and_level` is left alone: it is the mark of tutorials already done, not part of the
// running one.
void GuideManager::initData() {
    Guidedata::current_level = Guidedata::current_guide_level = 0;
    Guidedata::guide_state = Guidedata::guide_change_nextstate = false;
    Guidedata::guide_state_wait = Guidedata::guide_state_waiting = Guidedata::guide_swap_undone = false;
}

void GuideManager::onStart() {
    initData();
    Guidedata::current_level = playerData().getLevelNumber() - 1;
    type = GuideTypeData::level_have_guide(Guidedata::current_level);
    // Called even when the level has no guide; it does nothing unless the lesson's own draws were
    // put in place.
    draws->startFalls();
    if (type == GuideType::Guide_null) return;
    Guidedata::guide_state = true;
    loop_ = start(GuideUpdate());
}

void GuideManager::onUpdate() {
    if (!shown_) return;
    // The step was not done, so the tutorial is not either.
    if (gm().gameState() != GameState::GameActive) return abandon();
    // The exchange reads and clears the flag in one go, so one undone swap is answered once.
    if (std::exchange(Guidedata::guide_swap_undone, false)) offerNextButton();
    // The shuffle booster lets go of the lock when it is done.
    gm().hold(InputHold::Tutorial);
    // Pieces may still be falling into the step's cells.
    resetBoardSortLayer(shown_, kLiftedOrder);
    const auto& swap = shown_->swap;
    const bool awaitsSwap = swap && !Guidedata::guide_state_wait && gm().isAtRest();
    // If the pieces at rest cannot be exchanged, the swap asked for is impossible, and without the
    // button the player would be stuck on this step.
    if (awaitsSwap && !GameManager::canExchange(cellOf(swap->a), cellOf(swap->b))) offerNextButton();
}

// Only raises a flag; the loop acts on it at its next tick, up to 0.2 seconds later.
void GuideManager::ShowNextGuide() {
    Guidedata::guide_state_wait = true;
}

Routine GuideManager::GuideUpdate() {
    while (true) {
        co_await seconds(kTickSeconds);
        if (std::exchange(Guidedata::guide_change_nextstate, false)) {
            // The player has done this tutorial before, so the flags are cleared and the loop ends
            // with nothing shown. With `guide_and_level` at 6, level index 6 stops here and index
            // 7 goes on.
            if (Guidedata::guide_and_level >= Guidedata::current_level) co_return initData();
            gm().hold(InputHold::Tutorial);
            ChangeGuideState(type);
        }
        if (std::exchange(Guidedata::guide_state_wait, false)) {
            Guidedata::guide_state_waiting = true;
            start(guideWaitTime());
        }
    }
}

// The pause between two steps. Hiding comes first because the text box is chosen by the step
// index, which is raised further down.
Routine GuideManager::guideWaitTime() {
    HideAllSprite();
    co_await seconds(kBetweenStepsSeconds);
    // A step is shown on a board at rest, so that what its swap does cannot hang on when it is made.
    while (gm().gameState() == GameState::GameActive && !gm().isAtRest()) co_await seconds(kTickSeconds);
    const bool another = GuideTypeData::step(Guidedata::current_level, ++Guidedata::current_guide_level) != nullptr;
    // Tested before the game state: once the last step is done the tutorial counts as finished,
    // even if its move also ended the game.
    if (!another) co_return finish();
    if (gm().gameState() != GameState::GameActive) co_return abandon();
    Guidedata::guide_state_waiting = false;
    Guidedata::guide_change_nextstate = true;
}

void GuideManager::finish() {
    // The saved mark only moves up, so replaying an early level cannot lower it.
    if (Guidedata::guide_and_level < Guidedata::current_level)
        playerData().ChangeGuideLevelgameL(Guidedata::current_level);
    abandon();
}

// Also the last part of `finish`. Besides hiding the step it must release the input lock and
// return the player's random draws, or both would stay in the tutorial's hands for the rest of the
// level.
void GuideManager::abandon() {
    HideAllSprite();
    Guidedata::guide_state = false;
    gm().release(InputHold::Tutorial);
    loop_.stop();
    draws->giveBack();
}

void GuideManager::ChangeGuideState(GuideType kind) {
    Guidedata::guide_state = true;
    if (kind == GuideType::Guide_gameLayer) ChangeToGameLayer();
}

void GuideManager::ChangeToGameLayer() {
    shown_ = GuideTypeData::step(Guidedata::current_level, Guidedata::current_guide_level);
    // A swap of the last step that went back says nothing about this one.
    Guidedata::guide_swap_undone = false;
    const TextBox& text = textBox();
    for (const auto& part : {obj_bg, obj_topbg, text.box}) part->setActive(true);
    text.label->text = shown_->text;
    obj_nextbutton->at(text.nextButtonAt);
    resetBoardSortLayer(shown_, kLiftedOrder);
    // A step with a swap waits for that move, with the hand showing it; one without a swap has
    // only the button to lead on.
    shown_->swap ? pointAt(*shown_->swap) : offerNextButton();
}

const GuideManager::TextBox& GuideManager::textBox() const {
    if (isStep(10, 3)) return obj_showlabelSprite_10_3;
    return isStep(15, 1) ? obj_showlabelSprite_15_1 : obj_showlabelSprite;
}

// The hand glides from the first cell to the second in 0.8 seconds and starts over, until
// `HideAllSprite` cancels the tween.
void GuideManager::pointAt(const GuideSwap& swap) const {
    const auto centreOf = [](GuideCell cell) { return Vec3{Vec2{cellOf(cell).position}, 0}; };
    obj_thumb->setActive(true);
    obj_thumb->setPosition(centreOf(swap.a));
    moveTo(*obj_thumb, centreOf(swap.b), kHandSeconds).ease(Ease::InOutCubic).loop(Loop::Restart);
}

void GuideManager::offerNextButton() const {
    obj_thumb->setActive(false);
    obj_nextbutton->setActive(true);
}

void GuideManager::HideAllSprite() {
    // With no step shown, `onUpdate` returns at once, so it cannot lift the cells again during the
    // pause.
    shown_ = nullptr;
    resetBoardSortLayer(nullptr, 0);
    obj_thumb->cancelTweens();
    for (const auto& part : {obj_bg, obj_topbg, obj_thumb, obj_nextbutton, textBox().box}) part->setActive(false);
}

}  // namespace crumb
