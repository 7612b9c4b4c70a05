/*
 * Moves the player between scenes: the loading screen brings in the start menu behind a slider,
 * the start page leads on to the map, and two small components load a scene by its name.
 */
#include "map_scene/scene_loaders.h"

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/system/host.h"
#include "platform/widgets/slider.h"
#include "sound/audio_player.h"

namespace crumb {
namespace {

constexpr int kStartMenuScene = 1;
/// A load that is held back reports no more than this.
constexpr float kLoadedAndHeld = 0.9F;

}  // namespace

void LoadSceneScript::onStart() {
    Host::keepScreenAwake();
    LoadGame();
}

void LoadSceneScript::LoadGame() {
    // Ends a routine from an earlier call, so that two never move the slider at once.
    loading_.stop();
    loading_ = start(StartLoading_4(kStartMenuScene));
}

void LoadSceneScript::SetLoadingPercentage(float silder_num) {
    node().get<Slider>()->setValue(silder_num);
}

Routine LoadSceneScript::StartLoading_4(int scene) {
    SceneLoad& load = world().loadSceneAsync(scene);
    // Holds the new scene back until the slider has been seen full.
    load.allowActivation = false;
    // The slider gains at most one percent a frame and waits at 40 until the load reports 0.4. A
    // held load stops at 0.9, so from there on the slider no longer waits for it; otherwise 91
    // would never come.
    for (int percent = 1; percent <= 100; ++percent) {
        const float shown = static_cast<float>(percent) / 100;
        while (load.progress < kLoadedAndHeld && load.progress < shown) co_await nextFrame();
        SetLoadingPercentage(shown);
        co_await nextFrame();
    }
    load.allowActivation = true;
}

void StartPage::startButtonClick() {
    node().get<AudioPlayer>()->button_click_ok.play();
    world().loadScene("LevelScene");
}

void StartPage::onUpdate() {
    if (input().backPressed()) Host::quit();
}

void testLevelSelect::levelButtonclick() {
    // The button's node must bear the name of the scene it loads.
    world().loadScene(node().name);
}

void LoadThisLevel::onPointerTap() {
    world().loadScene(sceneName);
}

}  // namespace crumb
