/*
 * Turns the pointer into movement and choices on the curved map. One part places the camera near
 * the frontier and moves it along its depth by dragging; another tells a tap from a drag and finds
 * what was tapped by a ray that follows the bend. The same press reaches both, so each one ignores
 * presses that begin on the interface. The last part eases the bend itself toward its target and
 * publishes it to the shaders.
 */
#include "map_scene/curved_map/steering.h"

#include <algorithm>

#include "map_scene/panels/panel_manager.h"
#include "map_scene/panels/panel_play.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

constexpr float kDepthPerHeight = 1000;
/// A finger that travelled further than this many points was dragging, wherever it is lifted.
constexpr float kTapSlack = 12;
constexpr float kBendStep = 0.04F;

bool pointerIsOverInterface() {
    const Collider* under = Input::colliderAt(input().pointer());
    return under && under->node().shownLayer() == Layer::Interface;
}

/// Through the hub, so that the back key closes the offer instead of leaving the map.
Node& openAdsPanel() {
    PanelManager& hub = *world().find<PanelManager>();
    hub.ShowPanelAds();
    return *hub.adsPanel;
}

}  // namespace

void ButtonClickScript::onStart() {
    float& depth = node().localPosition.z;
    const float carmertolevetsub = depth - distance;
    const int level = std::min(playerData().getCurrentLevelNum(), kLevelCount);
    // The frontier button's depth, shifted by the camera's offset in the scene. With a button at
    // 100 and an offset of -30, z is 70; between a start of 0 and an end of 500 the camera goes to
    // 90.
    const float z = map->findDescendant(std::to_string(level))->position().z + carmertolevetsub;
    const float start = startTransform->position().z;
    const float end = endTransform->position().z;
    if (end < z + 15) {
        depth = end;
    } else {
        depth = start > z + 15 ? start : z + 20;
    }
}

void ButtonClickScript::onUpdate() {
    if (!input().pointerHeld()) return;
    const float height = node().get<Camera>()->screenToWorld(input().pointer()).y;
    if (input().pointerWentDown()) {
        // Decided once per press, so a finger that begins on a panel and slides off it does not
        // move the map.
        dragging_ = !pointerIsOverInterface();
        downHeight_ = height;
    }
    const float dela = height - downHeight_;
    if (!dragging_ || dela == predela || pointerIsOverInterface()) return;
    float& depth = node().localPosition.z;
    // A rise of 0.01 in world height moves the camera 10 deeper, held between the two end marks.
    depth = std::clamp(depth + dela * kDepthPerHeight, startTransform->position().z, endTransform->position().z);
    predela = dela;
    downHeight_ = height;
}

void BendRaycast::onUpdate() {
    const Vec2 pointer = input().pointer();
    if (input().pointerWentDown() && !pointerIsOverInterface()) pressedAt_ = pointer;
    // Forgetting the press makes a drag final: a finger that moves 13 points and returns to its
    // start still opens nothing.
    if (pressedAt_ && glm::distance(*pressedAt_, pointer) > kTapSlack) pressedAt_.reset();
    if (!input().pointerWentUp() || !std::exchange(pressedAt_, std::nullopt) || pointerIsOverInterface()) return;

    const auto originalRay = Camera::main()->screenPointToRay(pointer);
    // The shaders bend only the picture, so a straight ray would miss what the player sees under
    // the finger.
    const auto hitInfo = BentRayCast(originalRay, bend);
    if (!hitInfo) return;
    const Node& gameObj = hitInfo->collider->node();
    if (gameObj.tag == "LevelTag") openLevel(std::stoi(gameObj.parent()->name));
    if (gameObj.tag == "CoinButton") openAdsPanel();
}

void BendRaycast::openLevel(int level) const {
    ap->button_click.play();
    // The level is chosen before lives are checked, so it stays selected even when the lives panel
    // opens instead.
    GameData::current_lv = level;
    playerData().setLevelNumber(level);
    if (Commondata::HeartNumber <= 0) return showLivesPanel();
    Commondata::isGotoPlayPanel = true;
    showPlayPopup();
}

void BendRaycast::showPanelAds() {
    openAdsPanel().child("PanelEarnmoves").setActive(true);
}

Routine BendRaycast::showThis(Ref<Node> p) {
    co_await seconds(0.5F);
    ap->panel_up.play();
    // The node is tested after the wait, since it may be gone by then; the sound plays either way.
    if (p) p->getInChildren<Animator>()->play("playMoveIn");
}

void curverSetter::onUpdate() {
    const glm::vec4 way = targetCurveVector - curveOffsetValues;
    const float length = glm::length(way);
    // The last step lands exactly on the target, which avoids overshooting and a division by zero
    // once there. The step is per frame: a bend of 18 takes 450 frames.
    curveOffsetValues = length <= kBendStep ? targetCurveVector : curveOffsetValues + way * (kBendStep / length);
    globalVector("_Offset") = curveOffsetValues;
}

void curverSetter::onDisable() {
    // The vector is global to the shaders, so the bend would otherwise outlast this component.
    globalVector("_Offset") = glm::vec4{0};
}

void curverSetter::bendThen(void (curverSetter::*next)()) {
    targetCurveVector = {0, -18, 0, 0};
    after(30, [this, next] { (this->*next)(); });
}

}  // namespace crumb
