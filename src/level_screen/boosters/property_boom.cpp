/*
 * Runs a booster from the touch on its button to its effect on the board. Each frame first asks
 * whether the board can take a booster; a press then buys one, shuffles at once or starts a drag,
 * and while `middle_canmove` holds, the marker and the preview follow the finger. Letting go ends
 * the drag and hands a covered cell to `PropertyControl`, which checks the stock and spends it.
 * `currnt_tag` carries the choice from the press to the release.
 */
#include "level_screen/boosters/property_boom.h"

#include "board_engine/game_manager.h"
#include "level_screen/boosters/booster_preview.h"
#include "level_screen/boosters/booster_table.h"
#include "level_screen/boosters/property_control.h"
#include "level_screen/game_ui_manager.h"
#include "platform/input/input.h"
#include "platform/motion/tween.h"
#include "player_data/commondata.h"
#include "player_data/guide_type_data.h"
#include "player_data/guidedata.h"

namespace crumb {
namespace {

bool IsDoubleRangeCloseEnough(Vec2 pos1, Vec2 pos2) {
    constexpr float kRadius = 2;
    // Squared distances spare the root: an offset of (1, 1.5) gives 3.25 against 4 and is close
    // enough, (1.5, 1.5) gives 4.5 and is not.
    return glm::dot(pos1 - pos2, pos1 - pos2) <= kRadius * kRadius;
}

/// Apart from a tutorial, only the jar holds the move search off.
bool piecesAreInTheJar() {
    return gm().isCheckingPossibleMoves() && !Guidedata::guide_state;
}

bool takesBoosters() {
    if (gm().gameState() != GameState::GameActive || Commondata::pause || piecesAreInTheJar()) return false;
    // `canSwap` opens a tick before the last move is wound up, and that tick would open it again under a booster.
    return gm().canSwap() && gm().isMoving() == 0;
}

/// A tutorial lets a booster through only on the first cell of its step's swap.
bool tutorialAllows(Cell cell) {
    if (!Guidedata::guide_state) return true;
    const GuideStep* step = GuideTypeData::step(Guidedata::current_level, Guidedata::current_guide_level);
    return !Guidedata::guide_state_waiting && step && step->swap && step->swap->a == GuideCell{cell.x, cell.y};
}

}  // namespace

void PropertyBoom::onStart() {
    p_control = node().get<PropertyControl>();
    preview_ = node().get<BoosterPreview>();
    // A booster that was at work when the last level was left must not open this one's input.
    PropertyUse = false;
}

void PropertyBoom::onUpdate() {
    if (!takesBoosters()) {
        // A drag that is under way when the board stops taking boosters is dropped without being
        // used, so nothing is spent.
        if (middle_canmove) putDown();
        return;
    }
    // This order lets a press start a drag whose marker is placed in the same frame, before a
    // release is looked at.
    if (input().pointerWentDown()) touch_begin();
    if (!middle_canmove) return;
    touch_move();
    if (!input().pointerHeld()) touch_end();
}

void PropertyBoom::touch_begin() {
    const Ray ray = Camera::of(Layer::Interface)->screenPointToRay(input().pointer());
    const auto hitInfo = BentRayCast(ray, bend, Layer::Interface);
    const Booster* booster = hitInfo ? findBooster(hitInfo->collider->node().name) : nullptr;
    if (!booster) return;
    gm().clearSelection();
    if (*booster->count <= 0) {
        buy(*booster);
    } else if (booster->tag == kRefreshTag) {
        p_control->ReFresh();
    } else {
        pickedAt_ = input().pointer();
        pickedButton_ = hitInfo->collider->node();
        pickUp(booster->tag);
    }
}

void PropertyBoom::buy(const Booster& booster) {
    // A balance equal to the price is enough: 750 coins buy the one-cell booster and leave 0.
    if (Commondata::coin_count < booster.price) return;
    playerData().addConin_Count(-booster.price);
    p_control->gum->changeCoinNumLabel();
    booster.add(1);
    p_control->gum->changePropertystatus(booster.tag);
}

void PropertyBoom::pickUp(int tag) {
    currnt_tag = tag;
    middle_canmove = true;
    // Tags 2 to 5 map to sprites 0 to 3. The shuffle's tag 1 would fall outside the array and make
    // `at` throw, so `touch_begin` deals with it before coming here.
    middle_sprites->setSprite(property.at(tag - kOneCellTag));
    middle_sprites->node().setActive(true);
    preview_->CreatePropertyBootm(tag);
}

void PropertyBoom::putDown() {
    middle_canmove = false;
    middle_sprites->node().setActive(false);
    preview_->HideAllproperty();
}

bool PropertyBoom::covers(const Board& cell) const {
    return IsDoubleRangeCloseEnough(cell.position, markerOnBoard_);
}

void PropertyBoom::touch_move() {
    middle_sprites->node().setPosition(Camera::of(Layer::Interface)->screenToWorld(input().pointer()));
    // The marker is placed by the interface camera but the cells are in the main camera's world,
    // so the finger is converted once for each.
    markerOnBoard_ = Camera::main()->screenToWorld(input().pointer());
    bool previewed = false;
    for (int x = 0; x < gm().boardWidth; ++x) {
        for (int y = 0; y < gm().boardHeight; ++y) {
            const Board& cell = gm().iBoard({x, y});
            if (!covers(cell)) continue;
            if (cell.panel.is(PanelKind::Block)) break;
            preview_->ResetPropertyBootmPosition(currnt_tag, cell.arrayRef);
            previewed = true;
        }
    }
    if (!previewed) preview_->HideAllproperty();
}

void PropertyBoom::touch_end() {
    constexpr float kTapPoints = 16;
    // Clears the marker and preview but leaves `currnt_tag` and `markerOnBoard_`, which the search
    // below still needs.
    putDown();
    if (glm::distance(input().pointer(), pickedAt_) <= kTapPoints) answerTap();
    for (int x = 0; x < gm().boardWidth; ++x) {
        for (int y = 0; y < gm().boardHeight; ++y) {
            const Board& cell = gm().iBoard({x, y});
            if (!covers(cell)) continue;
            if (!cell.panel.is(PanelKind::Block) && !cell.panel.is(PanelKind::Empty)) Property_Boom(cell.arrayRef);
            break;
        }
    }
}

void PropertyBoom::answerTap() {
    constexpr float kLift = 14;
    constexpr float kHintAbove = 86;
    constexpr float kHintReach = 110;
    if (!pickedButton_ || !dragHint) return;
    Node& button = *pickedButton_;
    button.cancelTweens();
    // Where it stands at rest, though a tap may come while it still hops from the last.
    const Vec3 rest = restingButtons_.try_emplace(&button, button.localPosition).first->second;
    button.localPosition = rest + Vec3{0, kLift, 0};
    moveLocalTo(button, rest, 0.45F).ease(Ease::OutBounce);

    dragHint->setPosition(button.position());
    // Clamped in the space of the hint's parent, so it stays within 110 of the origin there: a
    // button at 150 gets its hint at 110.
    dragHint->localPosition.x = std::clamp(dragHint->localPosition.x, -kHintReach, kHintReach);
    dragHint->localPosition.y += kHintAbove;
    dragHint->setActive(true);
    // Without this, the timer of an earlier tap would hide the hint before its new two seconds are
    // up.
    hintShown_.stop();
    hintShown_ = start(hideHintLater());
}

Routine PropertyBoom::hideHintLater() {
    co_await seconds(2);
    dragHint->setActive(false);
}

void PropertyBoom::Property_Boom(Cell cell) {
    if (!tutorialAllows(cell)) return;
    if (Guidedata::guide_state) Guidedata::guide_state_wait = true;
    // The default is the column booster, as a drag carries only tags 2 to 5.
    switch (currnt_tag) {
        case kOneCellTag: return p_control->BoomOne(cell);
        case kAreaTag: return p_control->BoomNine(cell);
        case kRowTag: return p_control->BoomHorizontal(cell.y);
        default: return p_control->BoomVertical(cell.x);
    }
}

}  // namespace crumb
