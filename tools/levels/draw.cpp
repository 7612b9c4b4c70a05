/*
 * Plays a level in the real game scene just long enough to take its picture. The level, board type
 * and grid go into `levelOverride()` and the number into the player data, all before the scene is
 * loaded.
 */
#include "levels/draw.h"

#include <fmt/format.h>

#include <algorithm>

#include "board_engine/visualized_grid.h"
#include "level_rules/level_file_manager.h"
#include "level_rules/level_index.h"
#include "levels/recipe_words.h"
#include "platform/assets/asset_folder.h"
#include "player_data/game_data_manager.h"
#include "playtest/driver.h"
#include "scenes/level/level_scene.h"

namespace crumb {
namespace {

// A level file has no number of its own here, so it is played under this one.
constexpr int kNumberOfAFile = 100;
constexpr float kSecondsAfterTheStart = 0.5F;

void addGrid(LevelScene& scene) {
    scene.gm.showCorners = scene.gm.showGrid = scene.gm.showPaddedTile = true;
    scene.levelObject.addChild("VisualizedGrid").add<VisualizedGrid>();
}

}  // namespace

void drawLevel(const DrawOptions& options) {
    // A name made of digits alone is a shipped level; anything else is taken as a path.
    const bool shipped = options.level.find_first_not_of("0123456789") == std::string::npos;
    const int number = shipped ? numberIn(options.level, 1, kLevelCount) : kNumberOfAFile;
    const std::filesystem::path file =
        shipped ? assetFolder() / "LevelData" / fmt::format("{}.xml", number) : std::filesystem::path{options.level};

    Driver game{{.seed = options.seed}};
    levelOverride().level = LevelMapManager::readLevelMapXmlFile(file);
    const bool hexagons = options.hexagons || (!shipped && LevelIndex::playsOnHexagons(file));
    // A file gets its board type set either way, but a shipped level only when hexagons were asked
    // for.
    if (hexagons || !shipped) levelOverride().boardType = hexagons ? BoardType::Hexagon : BoardType::Square;
    if (options.grid) levelOverride().adjust = addGrid;
    playerData().setLevelNumber(number);
    playerData().ChangeGuideLevelgameL(kLevelCount);

    game.loadScene("GameScene");
    // `gm` is tested first because it may still be null while the scene comes up.
    game.waitFor("play to start", [] { return ZeltUtils::gm && gm().gameState() != GameState::GamePending; });
    game.wait(kSecondsAfterTheStart);
    game.shot(options.picture);
}

}  // namespace crumb
