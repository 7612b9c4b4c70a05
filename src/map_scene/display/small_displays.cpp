/*
 * Places menu containers, sets a few animators and cameras once at start, removes timed effects
 * through routines, and turns a ring every frame.
 */
#include "map_scene/display/small_displays.h"

#include <cmath>

#include "platform/core/game_time.h"
#include "player_data/game_data.h"
#include "player_data/pet_game_data.h"

namespace crumb {

// Measured from the middle: with a 1000 by 2000 screen, a safe height of 1900 and a UIWidth of
// 500, (1900 - 1000) * 500 / 1000 gives 450.
float UIPosition::safeTop(Vec2 screen, float safeHeight) const {
    return (safeHeight - screen.y / 2) * UIWidth / screen.x;
}

// With UIWidth 1000 and Offset.x 20, an anchor of 1 gives 520. Any anchor but these three gives 0,
// without Offset.x.
float UIPosition::anchoredX() const {
    const bool onAnAnchor = anchorX == 0 || anchorX == 0.5F || anchorX == 1;
    return onAnAnchor ? Offset.x + (anchorX - 0.5F) * UIWidth : 0;
}

void UIPosition::onStart() {
    // The start menu measures the safe area; a run that began in another scene has none.
    const float measured = GameData::SaveArea.size().y;
    const float y = safeTop(kScreenSize, measured > 0 ? measured : kScreenSize.y) + Offset.y;
    if (CurrentUIType == UIType::Toolkit) {
        if (ContainerToolkit) ContainerToolkit->localPosition = {Offset.x, y, Offset.z};
    } else if (ContainerEngineUI) {
        ContainerEngineUI->localPosition = {anchoredX(), y, Offset.z};
    }
}

void CameraAdapt::onCreate() {
    if (uiCamera) uiCamera->aspect = 0.6F;
}

void ChangeLionState::onStart() {
    lion_anim = node().get<Animator>();
    lion_anim->setInteger("anim_tag", Lion_state);
}

Routine EffectManager::CloseEffect() {
    co_await seconds(2);
    node().destroy();
}

Routine DestoryByMyself::DestoryMyself() {
    co_await seconds(1);
    node().destroy();
}

void PlayBgChoice::onStart() {
    (PetGameData::current_click_pet_ID == kNoPet ? Child : ChildAndPets)->setActive(true);
}

void RotateGuangQuan::onUpdate() {
    constexpr float kDegreesPerSecond = -300;
    // Scaling by delta keeps the speed independent of the frame rate, and fmod keeps the angle
    // between -360 and 360 so that it does not grow without end.
    node().angle = std::fmod(node().angle + kDegreesPerSecond * gameTime().delta, 360.F);
}

}  // namespace crumb
