// What a level file says, as a plain value: the board, its layout and its goals.
// `LevelMapManager` (level_file_manager.h) reads and writes it; no live object is involved.
#pragma once

#include <vector>

namespace crumb {

/// The board's size and colours: the "infor" element.
struct LevelInfo {
    int LevelNumber = 0;  ///< Written for people; never read back.
    int boardWidth = 0;
    int boardHeight = 0;
    int NumOfActiveType = 0;  ///< Colours in play.
    bool isRandomtype = false;
    std::vector<int> typeWeight;  ///< Per colour slot; only when `isRandomtype`.

    int cellCount() const { return boardWidth * boardHeight; }
    int edgeCount() const { return (boardWidth + 1) * (boardHeight + 1); }
    /// Cell lists run from the top row down, although the board counts its rows from the bottom.
    int cellIndex(int x, int y) const { return rowIndex(y) * boardWidth + x; }
    int rowIndex(int y) const { return boardHeight - 1 - y; }
    /// Edge lists run from the bottom up.
    int edgeIndex(int x, int y) const { return y * (boardWidth + 1) + x; }

    bool operator==(const LevelInfo&) const = default;
};

/// A cell's stacked layers, bottom first. When there are any, they replace the cell's main kind.
struct MultiPanelArray {
    std::vector<int> panelArray;
    std::vector<int> pStrength;

    bool operator==(const MultiPanelArray&) const = default;
};

/// A cell's own weights for the colour of its starting piece.
struct WeightedLayout {
    bool useWeights = false;
    std::vector<int> weights;

    bool operator==(const WeightedLayout&) const = default;
};

/// The cells, walls and conveyor rows: the "LevelMap" element. Kinds are catalogue numbers.
/// In a checked level every list covers the board; what an older file leaves out is filled with zeros.
struct LevelLayout {
    // One entry a cell. Entries beyond the last cell are carried along and mean nothing.
    std::vector<int> pStrength;
    std::vector<int> panelArray;
    std::vector<int> pieceArray;  ///< 0: an ordinary piece.
    std::vector<int> colorArray;  ///< 0: any colour; k: colour slot k - 1.
    std::vector<MultiPanelArray> multiPanelArray;
    std::vector<WeightedLayout> colorWeight;
    std::vector<bool> EmptyPieceArray;
    std::vector<int> snowPanelSkinArray;  ///< Skin tag of snow cells, flip slates and tagged portals.

    // One entry an edge: TB is the bottom edge of a cell, LR its left edge.
    std::vector<int> subPanelTBArray;
    std::vector<int> spTBStrength;
    std::vector<int> subPanelLRArray;
    std::vector<int> spLRStrength;

    std::vector<int> conveyRowArray;  ///< One entry a row: 0, 1 moving right, -1 moving left.

    /// Cuts or pads every list to the board's size. New entries are plain cells without walls.
    void resizeTo(const LevelInfo& board);

    bool operator==(const LevelLayout&) const = default;
};

struct GoalCell {
    int x = 0;
    int y = 0;

    bool operator==(const GoalCell&) const = default;
};

/// The goals and limits: the "LevelTarget" element. Each group starts with its switch, and the file holds the
/// rest of a group only when the switch is on. Chances are percentages.
struct LevelTarget {
    bool startGameImmediately = true;
    bool isMultiCollectGame = false;  ///< The level ends as soon as every enabled goal is met.

    bool isTimerGame = false;
    float TimeGiven = 120;

    bool isMaxMovesGame = false;
    int allowedMoves = 40;

    bool isScoreGame = true;
    bool scoreRequiredWin = true;
    bool scoreEndsGame = false;
    int scoreToReach = 10000;
    int scoreMilestone2 = 20000;
    int scoreMilestone3 = 30000;

    bool isClearShadedGame = false;
    bool shadesRequiredWin = true;
    int shadesRequiredNeed = 4;
    bool shadesEndsGame = false;

    bool isGetTypesGame = false;
    bool typesRequiredWin = true;
    bool typeEndsGame = false;
    std::vector<int> numToGet = std::vector<int>(9);  ///< Per colour slot; covers at least the colours in play.

    bool isAttackBearGame = false;
    bool isHaveAttackCount = false;
    int AttackCount = 4;

    bool isTreasureGame = false;
    bool treasureRequiredWin = true;
    bool treasureEndsGame = false;
    std::vector<int> spawnTreasuerType;  ///< Treasures still to deliver, per treasure kind.
    int numOfTreasures = 3;
    int maxOnScreen = 2;
    int chanceToSpawn = 10;
    std::vector<GoalCell> treasureGoal;

    bool isChristmasTreeGame = false;
    bool christmasTreeRequiredWin = true;
    int christmasTreeRequiredNeed = 3;
    bool christmasTreeEndsGame = false;

    bool isUpMonsterGame = false;
    bool upMonsterRequiredWin = true;
    bool upMonsterEndsGame = false;
    std::vector<bool> numOfupMonster;  ///< Which colours of climbing monster may appear.
    int upMonsterMaxOnScreen = 2;
    int upMonsterChanceToSpawn = 10;
    std::vector<GoalCell> upMonsterGoal;  ///< A monster that reaches one of these loses the level.
    std::vector<int> upMonsterCollected;  ///< Monsters still to destroy, per colour.

    bool isHaveCountDownBoom = false;
    int countDownBoomSpawn = 10;
    int BoomMoves = 10;

    bool isBossGame = false;
    bool isBossRequiredWin = true;
    bool bossEndGame = false;
    int totalbloodcount = 0;

    bool isColorJellyGame = false;
    bool isColorJellyRequiredWin = true;
    bool isColorJellyEnd = false;
    int needColorJelly = 0;

    bool isJellyGame = false;
    bool isJellyRequiredWin = true;
    bool isJellyEnd = false;
    int needJelly = 0;

    bool isHavePopPiece = false;
    int PopPieceSpawn = 10;
    int CoinSpawn = 10;

    bool isCollectSpecialHV = false;
    bool SpecialHVRequiredWin = true;
    int SpecialHVNeed = 0;

    bool isCollectSpecialBoom = false;
    bool SpecialBoomRequiredWin = true;
    int SpecialBoomNeed = 0;

    bool isCollectSpecialRainbow = false;
    bool SpecialRainbowRequiredWin = true;
    int SpecialRainbowNeed = 0;

    bool isRandomMonsterGame = false;
    bool randomMonsterRequiredWin = true;
    int randomMonsterNeed = 0;

    bool isLollipopGame = false;
    bool LollipopRequiredWin = true;
    int lollipopNeed = 0;

    bool CanDropCoin = false;
    bool CanPopLeftSteps = true;

    bool isSilverCoinGame = false;

    bool isCollectSilverCoin = false;
    bool SilverCoinRequiredWin = true;
    int silverCoinNeed = 0;
    bool CanDropSilverCoin = false;
    int SilverCoinSpawn = 0;

    bool isSnowMonsterGame = false;
    bool isOctopusPanelGame = false;

    bool isCollectChocolate = false;
    bool ChocolateRequiredWin = true;
    int chocolateNeed = 0;

    bool operator==(const LevelTarget&) const = default;
};

struct LevelFile {
    LevelInfo info;
    std::vector<int> normalPiece;  ///< The plain piece's spawn weight per colour slot.
    LevelLayout layout;
    LevelTarget target;

    /// A board of plain cells and evenly weighted colours, with the default goals.
    static LevelFile blank(int width, int height, int colours);

    bool operator==(const LevelFile&) const = default;
};

}  // namespace crumb
