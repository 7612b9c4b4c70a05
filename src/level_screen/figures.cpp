/*
 * Drives the figures beside the board: the bear with its countdown, attacks and life bar, and the
 * character who reacts to play. `countdonwAttack` lowers the count on the label; at its end the
 * bear throws an effect at a random cell, which turns to rock when the effect lands. Animation
 * requests to a figure that the scene lacks are dropped.
 */
#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/characters/animation_conterol.h"
#include "level_screen/characters/bear_animation_control.h"
#include "level_screen/characters/blood_bar.h"
#include "level_screen/game_ui_manager.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "platform/scene/camera.h"

namespace crumb {
namespace {

constexpr float kThrowSpeed = 1.5F;
constexpr float kEffectLingerSeconds = 0.5F;
constexpr int kObstacleStrength = 3;

std::vector<Board*> plainInnerCells() {
    std::vector<Board*> cells;
    std::ranges::copy_if(gm().board, std::back_inserter(cells), [](const Board* cell) {
        // On a 9 by 9 board, x and y run from 1 to 7 here, so at most 49 cells can be hit; a board
        // two cells wide has none.
        const auto [x, y] = cell->arrayRef;
        const bool inner = x > 0 && y > 0 && x < gm().boardWidth - 1 && y < gm().boardHeight - 1;
        return inner && cell->panel.is(PanelKind::Basic);
    });
    return cells;
}

void request(const Ref<BearAnimationControl>& bear, BearAnimationState state) {
    if (bear) bear->AnimationStateMachine(state);
}

void request(const Ref<AnimationConterol>& character, GirlAnimaitonState state) {
    // A level against the bear leaves the character alone.
    if (character && !wc().isAttackBearGame) character->AnimationStateMachine(state);
}

}  // namespace

void GameUIManager::countdonwAttack() {
    if (!attack_left_Label) return;
    // The label itself holds the count. From 3, two calls show 2 and 1, and the third attacks and
    // starts over.
    const long long left = attack_left_Label->number();
    if (left > 1) {
        attack_left_Label->setNumber(left - 1);
        return;
    }
    makeBearAnimationAttack();
    Bear_Attack();
    attack_left_Label->setNumber(wc().AttackCount);
}

void GameUIManager::Bear_Attack() {
    std::vector<Board*> targets = plainInnerCells();
    // Nothing is thrown then, but the countdown starts again all the same.
    if (targets.empty()) return;
    const Board& target = *playRandom().pick(targets);
    Node& go = ZeltUtils::spawn(ZeltUtils::particlePoolName, BearAttackEffect, *BearPos);
    // The cell is kept by its coordinates and looked up again on landing, since the throw takes
    // time.
    moveAtSpeed(go, betweenLayers(target.position, Layer::Main, Layer::Interface), kThrowSpeed)
        .ease(Ease::OutCubic)
        .then(*this, [this, &go, cell = target.arrayRef] { attackend(go, cell); });
}

void GameUIManager::attackend(Node& go, Cell cell) {
    // The effect lingers for a moment, while the rock appears at once.
    start(destroyAttackEnd(go));
    gm().iBoard(cell).panel.setType(gm().panelKind(PanelKind::Rock), kObstacleStrength, 0);
}

Routine GameUIManager::destroyAttackEnd(Ref<Node> go) {
    co_await seconds(kEffectLingerSeconds);
    ZeltUtils::release(ZeltUtils::particlePoolName, go);
}

void GameUIManager::updateBearLife(float totalLife, float currentLife) {
    // A life of 30 out of 120 fills 0.25. A total of zero leaves the bar as it was, as it would
    // divide by zero.
    if (bearlife && totalLife > 0) bearlife->fill = std::clamp(currentLife / totalLife, 0.F, 1.F);
}

void GameUIManager::showBossBlood(Node& bar, int current, int total) {
    BloodBar1& blood = *bar.get<BloodBar1>();
    blood.current_count = std::to_string(current);
    blood.total_count = std::to_string(total);
    blood.setBoolBarStatus();
}

void GameUIManager::makeBearAnimationHit() {
    request(bac, BearAnimationState::HIT);
}

void GameUIManager::makeBearAnimationAttack() {
    request(bac, BearAnimationState::ATTACK);
}

void GameUIManager::makeBearAnimationIdle() {
    request(bac, BearAnimationState::Idle);
}

void GameUIManager::hideBearAndUI() {
    if (bac) bac->node().setActive(false);
    attack_left->setActive(false);
}

void GameUIManager::makeAinmationIdle() {
    request(ac, GirlAnimaitonState::Idle);
}

void GameUIManager::makeAinmationWin() {
    request(ac, GirlAnimaitonState::Win);
}

void GameUIManager::makeAinmationWinOnce() {
    request(ac, GirlAnimaitonState::WinOnec);
}

void GameUIManager::showWhiteBG(int index) {
    whiteBG.at(index)->setActive(true);
}

void GameUIManager::hideWhiteBG(Node& go) {
    go.setActive(false);
}

}  // namespace crumb
