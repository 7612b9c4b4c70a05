#include "scenes/curved_map/curved_map_scene.h"

#include "map_scene/curved_map/chunks.h"
#include "map_scene/curved_map/steering.h"
#include "player_data/game_limits.h"
#include "scenes/curved_map/road.h"
#include "scenes/map/map_scene.h"

namespace crumb {
namespace {

Node& addMark(Node& parent, std::string name, float along) {
    Node& mark = parent.addChild(std::move(name));
    mark.localPosition.z = -along;
    return mark;
}

void addSky(Node& scene) {
    Node& sky = scene.addChild("Sky").scaled(kUnitsPerPoint);
    sky.layer = Layer::Backdrop;
    sky.add<Camera>(Layer::Backdrop);
    kit::picture(sky, "picture", "map/horizon", {0, 280});
}

void addCamera(Node& scene, Node& map) {
    Node& node = scene.addChild("Main Camera").at(0, road::kCameraHeight);
    node.add<Camera>().lens = road::kLens;
    auto& steering = node.add<ButtonClickScript>();
    steering.map = map;
    steering.distance = 20 - road::kFrontierDepth;  // the script itself stands back 20 more
    steering.startTransform = addMark(scene, "start", road::placeOfLevel(kLevelCount) - road::kFrontierDepth);
    steering.endTransform = addMark(scene, "end", -road::kFrontierDepth);
}

Template chunkTemplate(int chunk) {
    return {"LevelSceneMap/Map" + std::to_string(chunk), [chunk](Node& node) {
                addScenery(node, road::chunkStart(chunk), road::chunkStart(chunk + 1));
                addRoadButtons(node, road::chunkStart(chunk), road::chunkStart(chunk + 1));
            }};
}

/// Going up the road, a chunk's main hook comes over the horizon just after the chunk before it has passed out of
/// view. Going back, its secondary hook comes in at the bottom just before the chunk itself does.
void addWorld(Node& root) {
    root.add<LevelSceneLoadingMap>().chunkTemplate = chunkTemplate;
    root.add<curverSetter>().targetCurveVector = {road::kBend, 0};
    for (int chunk = 1; chunk < kChunkCount; ++chunk) {
        const float ahead = road::chunkStart(chunk) + road::kViewLength + road::kLoadingMargin + 1;
        addMark(root, "main hook", ahead).add<LevelMapController>(chunk, true);
        addMark(root, "secondary hook", road::chunkStart(chunk + 1) + road::kLoadingMargin)
            .add<LevelMapController>(chunk, false);
    }
}

}  // namespace

void buildCurvedMapScene(Node& scene) {
    MapScene map{scene};
    addSky(scene);
    Node& maps = scene.addChild("Maps");
    // The camera first, so that the hooks see its move in the same frame.
    addCamera(scene, maps);
    addWorld(maps);
    auto& taps = scene.addChild("Input").add<BendRaycast>();
    taps.bend = {road::kBend, road::kLens.bendDistance};
    taps.ap = map.audio;
    addMapInterface(map);
}

}  // namespace crumb
