/*
 * Loads the map's chunks around the camera and destroys those left behind. The root opens two by
 * the player's frontier; after that, hooks coming into view ask for their chunk and the next. A
 * chunk's flag is set on request, one frame before its node is made, so a repeated request starts
 * nothing new.
 */
#include "map_scene/curved_map/chunks.h"

#include <algorithm>

#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

std::string chunkName(int chunk) {
    return "Map" + std::to_string(chunk) + "(Clone)";
}

}  // namespace

void LevelSceneLoadingMap::onCreate() {
    const int frontier = playerData().getCurrentLevelNum();
    // Counts the entries not above the frontier: 50 is past 1, 24 and 47, giving chunks 3 and 4.
    const auto first = static_cast<int>(std::ranges::upper_bound(kFirstFrontiers, frontier) - kFirstFrontiers.begin());
    LoadMap(first);
    LoadMap(first + 1);
}

void LevelSceneLoadingMap::LoadMap(int chunk) {
    setMap(chunk, true);
    if (!node().find(chunkName(chunk))) chunkTemplate(chunk).instantiate(node()).name = chunkName(chunk);
}

void LevelSceneLoadingMap::unload(int chunk) {
    // Hooks ask for neighbours past the ends: chunk 1 for 0, chunk 12 for 14.
    if (chunk < 1 || chunk > kChunkCount) return;
    setMap(chunk, false);
    if (Node* loaded = node().find(chunkName(chunk))) loaded->destroy();
}

void LevelMapController::onBecameVisible() {
    if (isLoad) {
        LM->setTagInvisible(Maptag - 1, true);
    } else if (LM->getTagInvisible(Maptag - 1)) {
        return;
    }
    LoadMap(Maptag);
    LoadMap(Maptag + 1);
    LM->unload(Maptag - 1);
    LM->unload(Maptag + 2);
}

void LevelMapController::onBecameInvisible() {
    if (isLoad) LM->setTagInvisible(Maptag - 1, false);
}

void LevelMapController::LoadMap(int chunk) {
    if (LM->getMap(chunk)) return;
    LM->setMap(chunk, true);
    start(LoadingMap(chunk));
}

Routine LevelMapController::LoadingMap(int chunk) {
    co_await nextFrame();
    // The view may have turned back meanwhile.
    if (LM->getMap(chunk)) LM->LoadMap(chunk);
}

}  // namespace crumb
