/*
 * Registers the game's scenes with the world, starts the services, and offers the checks and scene
 * changes that are called from outside. setUpGame has to come before firstScene and openScene,
 * since both look names up among the registered scenes and throw when one is not found.
 */
#include "scenes/game.h"

#include "platform/assets/sprite.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/system/settings.h"
#include "player_data/game_data_manager.h"
#include "scenes/ads_test/ads_test_scene.h"
#include "scenes/curved_map/curved_map_scene.h"
#include "scenes/level/level_scene.h"
#include "scenes/loading/loading_scene.h"
#include "scenes/map/map_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/save_notice.h"
#include "scenes/services/services.h"
#include "scenes/title/title_scene.h"

namespace crumb {
namespace {

/// The order is that of the scenes' numbers.
void addScenes(World& world) {
    world.addScene("Loading", buildLoadingScene);

    // Scenes are found by these strings, which don't always match the builder: "LoadScene" is the
    // menu and "LevelScene" the curved map. A scene inserted in the middle shifts the numbers of
    // those after it.
    world.addScene("LoadScene", buildMenuScene);

    world.addScene("map", buildMapScene);

    world.addScene("GameScene", buildLevelScene);

    world.addScene("Title", buildTitleScene);

    world.addScene("LevelScene", buildCurvedMapScene);

    world.addScene("AdsTest", buildAdsTestScene);
}

}  // namespace

void setUpGame(const App& app) {
    addScenes(world());
    startServices();
    if (app.damagedSave()) showSaveNotice(*app.damagedSave());
    addUnsavedNotice(world().lasting());
}

void checkShippedFiles() {
    checkArtIndex();
    GameDataManager::checkDefaultData();
}

std::string firstScene() {
    const std::string& name = settings().firstScene;
    if (world().hasScene(name)) return name;
    throw std::runtime_error(
        fmt::format("there is no scene \"{}\", which \"firstScene\" of settings.json names", name));
}

void openScene(std::string_view name) {
    // Tested first, so an unknown name leaves the current scene as it is.
    if (!world().hasScene(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
    world().loadScene(name);
    // A frame of no length carries the change out before this returns.
    App::frame(0);
}

}  // namespace crumb
