// "GameScene": one level, with its board in the main layer and the level screen in the interface.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "board_engine/game_manager.h"
#include "board_engine/visual_manager.h"
#include "level_rules/level_file.h"
#include "platform/core/process_state.h"
#include "platform/scene/camera.h"

namespace crumb {

class LessonDraws;

/// What the scene's parts are built on. The level has been read into these components and the kinds are listed, but
/// nothing has been created yet, so there are no cells.
struct LevelScene {
    Node& root;
    Node& ui;           ///< "UI Root".
    Camera& camera;     ///< The board's, already fitted to the playable cells.
    Node& levelObject;  ///< "GameManagerPanel", which carries the components below.
    GameManager& gm;
    VisualManager& vm;
    WinningConditions& wc;
    AudioPlayer& audio;
    const LevelFile& level;
    int number;
    LessonDraws& lesson;
};

/// Makes the next level scene, and only that one, play something other than the shipped file of the level number.
struct LevelOverride {
    std::optional<std::filesystem::path> file;
    std::optional<LevelFile> level;  ///< Comes before `file`.
    std::optional<BoardType> boardType;
    std::function<void(LevelScene&)> adjust;  ///< The last step of building.
};

inline LevelOverride& levelOverride() {
    return processWide<LevelOverride>();
}

/// A level that is missing or refused is logged, and the game returns to the map.
void buildLevelScene(Node& scene);

}  // namespace crumb
