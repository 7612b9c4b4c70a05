/*
 * Turns a level number into a running level scene: it picks the file or its override, fills the
 * board's components from it, fits the camera to the playable cells and then lets the screen, the
 * board art, the pet and the tutorial build on the result. The steps hand each other a
 * `LevelScene`, a bundle of references that exists only while building. The order matters, as the
 * camera needs the board's size and later steps look up components added by earlier ones. A
 * refused level file ends in a return to the map.
 */
#include "scenes/level/level_scene.h"

#include <algorithm>

#include "kinds/catalogue.h"
#include "level_rules/board_layout.h"
#include "level_rules/level_file_manager.h"
#include "level_rules/level_index.h"
#include "level_rules/level_setup.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/tutorial/lesson_draws.h"
#include "platform/assets/asset_folder.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "player_data/game_data_manager.h"
#include "scenes/level/board_art.h"
#include "scenes/level/level_interface.h"
#include "scenes/level/level_pet.h"
#include "scenes/level/tutorial_overlay.h"

namespace crumb {
namespace {

constexpr float kLevelObjectY = -3.002666F;

// The board's share of the screen, in points from its middle.
constexpr Vec2 kBoardCentre{0, -56};
constexpr Vec2 kBoardRoom{454, 460};
constexpr float kLargestCell = 66;

LevelFile readLevel(int number) {
    // A ready-made level wins over a file, and a file over the shipped one, which for level 12 is
    // "LevelData/12.xml".
    const LevelOverride& instead = levelOverride();
    if (instead.level) return *instead.level;
    return LevelMapManager::readLevelMapXmlFile(
        instead.file.value_or(assetFolder() / "LevelData" / fmt::format("{}.xml", number)));
}

BoardType boardTypeOf(int number) {
    // An override decides the shape of the board whatever the level number says; otherwise the
    // shipped index does.
    if (levelOverride().boardType) return *levelOverride().boardType;
    return LevelIndex::shipped().isHexagon(number) ? BoardType::Hexagon : BoardType::Square;
}

GameManager& addController(Node& levelObject, int number) {
    auto& gm = levelObject.add<GameManager>();
    gm.boardType = boardTypeOf(number);
    gm.usingObjectPool = true;
    gm.eliminatePreStartMatch = true;
    gm.paddingPercentage = gm.isHexagon() ? 11 : 4;
    // A column gives way from the bottom up, each cell after the delay, so the defaults would take seconds.
    gm.gravityDelayTime = 0.04F;
    gm.gravityDropSpeed = 0.13F;
    gm.gameUpdateSpeed = 0.1F;
    gm.matchCheckSpeed = 0.1F;

    gm.pieceManager = levelObject.addChild("pieceManager");
    gm.panelManager = levelObject.addChild("panelManager");
    gm.subPanelManager = levelObject.addChild("subPanelManager");
    // Lists the kinds whose skins are filled in later, so it must run before anything asks for a
    // kind.
    addKinds(gm);
    return gm;
}

bool isPlayable(const LevelFile& level, Cell cell) {
    // Only the topmost panel counts: the last of the stack, or the single panel of the cell when
    // nothing is stacked there.
    const auto index = static_cast<size_t>(level.info.cellIndex(cell.x, cell.y));
    const auto& stacked = level.layout.multiPanelArray[index].panelArray;
    const auto top = static_cast<PanelKind>(stacked.empty() ? level.layout.panelArray[index] : stacked.back());
    return top != PanelKind::Empty && top != PanelKind::EmptyNoFalling;
}

/// In the world. The filler ring around them is left to hang over the board's room.
Rect playableArea(const LevelFile& level, const GameManager& gm) {
    const Vec2 cellSize{gm.size * (gm.isHexagon() ? 1.156F : 1), gm.size};
    // Empty until the first playable cell, so that no made-up starting rectangle stretches the
    // result.
    std::optional<Rect> area;
    for (int x = 0; x < gm.boardWidth; ++x) {
        for (int y = 0; y < gm.boardHeight; ++y) {
            if (!isPlayable(level, {x, y})) continue;
            const Rect cell = Rect::around(Vec2{gm.toWorld(gm.localPositionOf({x, y}))}, cellSize);
            area = area ? Rect{glm::min(area->min, cell.min), glm::max(area->max, cell.max)} : cell;
        }
    }
    // A board with no playable cell yields the area of one cell, which spares the camera a
    // division by zero.
    return area.value_or(Rect::around(Vec2{gm.node().position()}, cellSize));
}

Camera& addBoardCamera(Node& scene, const Rect& area, float cellSize) {
    // The tighter direction decides, up to a largest cell. With cells of size 1, nine by nine
    // gives about 50 points per unit from the width; six by six would give 75 and is held at 66.
    const Vec2 fit = kBoardRoom / area.size();
    const float pointsPerUnit = std::min({fit.x, fit.y, kLargestCell / cellSize});
    // The camera moves the opposite way to the board: 56 points up puts the board 56 points below
    // the middle of the screen.
    Node& node = scene.addChild("Main Camera").at(area.centre() - kBoardCentre / pointsPerUnit);
    node.localPosition.z = -100;
    return node.add<Camera>(Layer::Main, kScreenSize.y / 2 / pointsPerUnit);
}

void buildLevel(Node& root, const LevelFile& level, int number) {
    // Components start in the order they are added, and the board must be laid out before the rules look at it.
    auto& lesson = root.add<LessonDraws>();
    Node& levelObject = root.addChild(std::string{ZeltUtils::gmPanelName}).at(0, kLevelObjectY);
    GameManager& gm = addController(levelObject, number);
    auto& vm = levelObject.add<VisualManager>();
    auto& layout = levelObject.add<BoardLayout>();
    auto& wc = levelObject.add<WinningConditions>();
    wc.placeholderPanel = levelObject.addChild("placeholderPanel").hidden();
    // Gives the controller its size and cells, which `playableArea` and the camera read below.
    applyLevel(level, gm, wc, layout);

    AudioPlayer& audio = AudioPlayer::addTo(levelObject, music::levelTunes());
    // The tune is worked out now and captured by value, since the level itself is gone by the time
    // the player asks.
    audio.chooseTune = [tune = tuneFor(level.target)] { return tune; };
    gm.audioScript = &audio;

    Camera& camera = addBoardCamera(root, playableArea(level, gm), gm.size);
    // A local bundle, and `level` refers to a temporary of `buildLevelScene`. Callbacks that run
    // after building must capture the nodes and components they need, not the scene or the level.
    LevelScene scene{root, addInterface(root), camera, levelObject, gm, vm, wc, audio, level, number, lesson};
    buildLevelScreen(scene);
    dressBoard(scene);
    addLevelPet(scene);
    addTutorialOverlay(scene);
    if (levelOverride().adjust) levelOverride().adjust(scene);
}

}  // namespace

void buildLevelScene(Node& scene) {
    const int number = playerData().getLevelNumber();
    try {
        buildLevel(scene, readLevel(number), number);
    } catch (const LevelFileError& refusal) {
        logError("{}", refusal.what());
        world().loadScene("map");
    }
    // Reached after a built level and after a refused one, so an override does not carry over to
    // the next scene.
    levelOverride() = {};
}

}  // namespace crumb
