// The flight of a collected goal item from the board to its counter.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "platform/draw/image.h"
#include "platform/scene/camera.h"
#include "player_data/pet_game_data.h"

namespace crumb {
namespace {

// The move, the spin and the wait before arrival share this length, so the item is released as its
// flight ends.
constexpr float kFlightSeconds = 0.9F;
constexpr float kSwing = 0.4F;  // up and to the right, in the interface's world units
constexpr int kFlyingOrder = 8;
constexpr float kPulseSeconds = 0.2F;
constexpr float kPulseScale = 1.1F;

Vec3 flightEnd(const GameManager& gm, const Node* slot) {
    if (gm.rules->attacksBear()) {
        return (PetGameData::current_click_pet_ID == -1 ? gm.bearTransform : gm.bearTransform1)->position();
    }
    // A slot standing exactly at the world origin counts as having no place, as does a null one,
    // and the flight then ends at `topTargetPos`.
    return slot && slot->position() != Vec3{0} ? slot->position() : gm.topTargetPos->position();
}

}  // namespace

void GameManager::PieceFlyup(GoalKind pieceType, Vec3 currentPiecePos, int soltNum, float waittime) {
    if (rules->attacksBear() && gameState() == GameState::GameFinalizing) return;
    const Vec3 from{Vec2{betweenLayers(currentPiecePos, Layer::Main, Layer::Interface)}, 0};
    const std::string sprite = gum->getFlyUpPieceSprite(pieceType, soltNum);

    Node& flying = ZeltUtils::spawn(ZeltUtils::piecePoolName, flyupSprite, *gum->TargetBackGroup);
    flying.setPosition(from);
    flying.sortingOrder = kFlyingOrder;
    flying.get<Image>()->setSprite(sprite);

    Node* slot = gum->getSlotUIPostion(sprite);
    // Each axis is capped by its bound. From x = 1.0 with the right bound at 1.2, the path bends
    // at 1.2 and not at 1.4.
    const Vec3 via{std::min(from.x + kSwing, bound_right->position().x),
                   std::min(from.y + kSwing, bound_top->position().y), from.z};
    // The end point is fixed here, before `waittime` runs, so a slot that moves later is not
    // followed.
    std::vector path{from, via, flightEnd(*this, slot)};
    start(FlyAnimation(flying, std::move(path), waittime, slot));
}

Routine GameManager::FlyAnimation(Ref<Node> flying, std::vector<Vec3> path, float waittime, Ref<Node> slot) {
    co_await seconds(waittime);
    moveAlong(*flying, std::move(path), kFlightSeconds).ease(Ease::InOutSine);
    rotateBy(*flying, 360, kFlightSeconds);
    co_await seconds(kFlightSeconds);
    playHitAnimation(slot.get());
    ZeltUtils::release(ZeltUtils::piecePoolName, flying);
}

void GameManager::playHitAnimation(Node* slot) {
    // The label is refreshed on arrival, before the early returns, so it also happens without a
    // slot.
    rules->UpdateUICountLabel();
    if (rules->attacksBear()) return gum->makeBearAnimationHit();
    audioScript->piece_get.play();
    if (!slot) return;
    scaleTo(*slot, kPulseScale, kPulseSeconds);
    // The delay lets the growth finish first: up until 0.2 s, back to 1 by 0.4 s.
    scaleTo(*slot, 1.F, kPulseSeconds).delay(kPulseSeconds);
}

}  // namespace crumb
