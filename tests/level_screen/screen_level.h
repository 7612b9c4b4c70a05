// A small level in the real level scene, with one move that is known to work.
#pragma once

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/game_ui_manager.h"
#include "player_data/game_data_manager.h"
#include "scenes/level/level_scene.h"
#include "support/played_game.h"

namespace crumb {

class ScreenLevel : public PlayedGame {
public:
    using PlayedGame::PlayedGame;

    /// Seven by seven cells, and a single move to collect `blues` blue pieces in. `move` collects three.
    static LevelFile asking(int blues, int moves = 1) {
        LevelFile level = LevelFile::blank(7, 7, 6);
        for (int x = 0; const int colour : {1, 1, 2, 1, 3})
            level.layout.colorArray[level.info.cellIndex(x++, 0)] = colour;
        level.layout.colorArray[level.info.cellIndex(2, 1)] = 4;
        level.layout.colorArray[level.info.cellIndex(3, 1)] = 5;
        LevelTarget& target = level.target;
        target.startGameImmediately = target.isScoreGame = false;
        target.isMaxMovesGame = target.isGetTypesGame = target.isMultiCollectGame = true;
        target.allowedMoves = moves;
        target.numToGet[0] = blues;
        return level;
    }
    static LevelFile easy() { return asking(3); }
    static LevelFile hopeless(int moves = 1) { return asking(500, moves); }

    /// Opens the scene, with the goals still on their way in.
    void enter(const LevelFile& level, int number = 100, BoardType shape = BoardType::Square) {
        Prefs::setInt("MathThree_Level_Name", number);
        levelOverride().level = level;
        levelOverride().boardType = shape;
        loadScene("GameScene");
    }
    void open(const LevelFile& level, int number = 100, BoardType shape = BoardType::Square) {
        enter(level, number, shape);
        script("settle");
    }
    void move() { script("swap 3 0 2 0"); }
    void play(const LevelFile& level, int number = 100) {
        open(level, number);
        move();
    }

    static GameUIManager& gum() { return the<GameUIManager>(); }
    static int coins() { return playerData().data.coin_count; }
    static long timesPlayed(const AudioPlayer::customAudio& sound) {
        return std::ranges::count(Audio::played(), sound.audioClip);
    }
};

}  // namespace crumb
