/*
 * Builds the title page: the art, a controller node with the menu music and the StartPage
 * component, and a Start button that calls into that component. The component is made before the
 * button, because the button's handler refers to it. In test mode two more buttons lead to other
 * scenes.
 */
#include "scenes/title/title_scene.h"

#include "map_scene/scene_loaders.h"
#include "platform/scene/camera.h"
#include "player_data/game_data.h"
#include "scenes/kit/kit.h"
#include "scenes/loading/title_art.h"
#include "sound/audio_player.h"

namespace crumb {
namespace {

/// Short cuts to other scenes, for whoever runs the game in test mode.
void addTestLoaders(Node& ui) {
    // The button starts without a handler, since testLevelSelect lives on the button's own node
    // and can only be added once that exists.
    Node& toMap = kit::textButton(ui, "", kit::Glaze::Blue, {-70, -340}, {130, 48}, {});
    toMap.name = "map";
    auto& select = toMap.add<testLevelSelect>();
    select.levelLabel = toMap.getInChildren<Label>();
    toMap.get<Button>()->onTap = handler("levelButtonclick", select, &testLevelSelect::levelButtonclick);

    Node& toAds = kit::textButton(ui, "Ads", kit::Glaze::Purple, {70, -340}, {130, 48}, {});
    toAds.name = "LoadThisLevel";
    toAds.add<LoadThisLevel>().sceneName = "AdsTest";
}

}  // namespace

void buildTitleScene(Node& scene) {
    Node& ui = addInterface(scene);
    addTitleArt(ui);

    Node& controller = scene.addChild("StartPage");
    AudioPlayer::addTo(controller, {music::kMenu});
    auto& page = controller.add<StartPage>();
    kit::textButton(ui, "Start", kit::Glaze::Green, {0, -220}, {210, 80},
                    handler("startButtonClick", page, &StartPage::startButtonClick));
    if (GameData::IsTest) addTestLoaders(ui);
}

}  // namespace crumb
