// The goals and limits of the running level, how it ends, and what its cells do between two moves.
// Each group of operations below has its own source file.
#pragma once

#include <optional>
#include <vector>

#include "board_engine/level_rules.h"
#include "level_rules/level_file.h"
#include "level_rules/rules_state.h"

namespace crumb {

class BoardLayout;
class GameManager;
class LevelScreen;
struct GoalSlot;

/// A cell whose piece changed where it stands is scanned for lines again.
void lookForLines(Board& cell);
/// Nothing spreads or steps into the first column or the bottom row, which are the filler's.
bool isReachable(Cell cell);
/// Shows the player which cell a layer has just taken.
void swellIn(const BoardPanel& panel);

class WinningConditions final : public Component,
                                public LevelRules,
                                public LevelTarget,
                                public GoalStatus,
                                public BoardLists,
                                public Creatures,
                                public Ending,
                                public RulesStage {
public:
    // ---- winning_conditions.cpp: the start of the level and of play.
    /// Starts or, after a continue, resumes play. Calling it twice does no harm.
    void startThisGame();
    /// Play goes on after the end sequence began: a continue, or moves given back before the verdict.
    void resumePlay();
    /// A pet's skill gives back moves that were made.
    void giveMovesBack(int count);
    /// Starts `routineCheck` anew; it stops whenever the level begins to end.
    void startRoutineCheck();
    void layOutBoard() override;
    int movesLeft() const override;
    void onMoveCounted() override;
    bool attacksBear() const override { return isAttackBearGame; }
    bool bearStrikesBack() const override { return isHaveAttackCount; }

    // ---- goals.cpp
    /// As of the last status pass.
    bool isPlayerWon() const;
    /// Brings the met goals up to date at once, and saves a win that they make certain.
    void refreshStatus();
    /// The goals that the screen shows, with the counts that the level asks for. The score has no slot.
    std::vector<GoalSlot> goalSlots() const;
    /// How many items a goal slot still asks for; 0 or less once it is met.
    int remaining(const GoalSlot& slot) const;
    void UpdateUICountLabel() override;

    // ---- level_end.cpp
    void gameOver() override;
    void giveUpOnBoard() override;
    /// Ends the level for good and shows the result.
    void noBuyMoves();

    // ---- conversions.cpp: each pet skill converts one piece and leaves its cell, or null, in `selected_temp`.
    void PetrandomSpecialABoard();
    void PetrandomSpecialABoard_Bomb();
    void PetrandomSpecialABoard_Wipe();
    /// A cell with a plain piece; failing that one with any piece that is not special; failing that null.
    Board* getRandomBoard() const;

    // ---- spawn_rules.cpp
    bool canSpawnCountdownBoom() const;
    bool canSpawnPopOff() const;
    bool canSpawnTreasure() const;
    bool canSpawnUpMonster() override;
    std::vector<int> upMonsterColours() const override;
    /// The kinds that are still needed take turns.
    int TreasureTypeSpawn();

    // ---- creatures.cpp
    void showBloodBar();
    void SnowMonsterApplaud(int id);
    void SnowMonsterFreedom(int id);

    // The mechanics of the cells that act after a move, each started by its kind's step.
    // ---- conveyor.cpp
    Routine ConveyorPanelMove();

    // ---- spreading.cpp: what takes over free cells.
    /// A free cell: nothing but plain layers and a plain piece.
    bool canSpawPanel(Cell cell) const;
    /// The free cells above, right of, below and left of a layer's cell.
    std::vector<Board*> freeNeighbours(const BoardPanel& panel) const;

    /// A snow monster's paw prints land on a settled board.
    bool holdsInput() const override { return releasesClearing_ > 0; }

    float checkSpeed = 1;  ///< Seconds between two passes of the status loop and of the end checks.
    Board* selected_temp = nullptr;

    // The level object's other components; `applyLevel` (level_setup.h) introduces them.
    GameManager* gm = nullptr;
    BoardLayout* bl = nullptr;
    LevelScreen* gum = nullptr;
    /// The goals as the level gives them: play counts the fields above down, from the first status pass on.
    LevelTarget levelValues;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    Routine timer();
    void hideUnusedLabels();
    void setUpTypes();
    void showGoalColour(int slot, int line);
    void SetTeasureGoal();

    Routine updateStatus();
    /// The level asks for something to be won, so that a win is certain before the level ends.
    bool asksForAnything() const;
    void keepWinIfWon();
    void showLimits();
    void refreshColourGoal();
    void collectTreasures();
    void catchArrivedMonsters();
    bool isScoreReached() const;

    Routine routineCheck();
    Routine watchLastMove();
    void checkTime();
    void checkMoves();
    void checkScore();
    void checkGoal(GoalKind kind);
    void checkShaded() { checkGoal(GoalKind::Shade); }
    void checkNumsOfType() { checkGoal(GoalKind::Colour); }
    void checkTreasures() { checkGoal(GoalKind::Treasure); }
    void checkChristmasTree() { checkGoal(GoalKind::ChristmasTree); }
    void checkUpMonster() { checkGoal(GoalKind::UpMonster); }
    void checkBoss() { checkGoal(GoalKind::Boss); }
    void checkColorJelly() { checkGoal(GoalKind::ColorJelly); }
    void checkMultiCollectGame();
    bool isOutOfTime() const { return isTimerGame && TimeGiven <= timeKeeper; }
    bool isOutOfMoves() const override { return isMaxMovesGame && movesLeft() <= 0; }
    bool isBoardAtRest() const;

    Routine endSequence();
    Routine awaitRest();
    Routine spendLeftovers();
    Routine fireQuickly();
    Routine fireOneByOne();
    bool convertTime();
    bool convertMoves();
    bool hasRemainingSpecials();
    void popASpecialPiece();
    std::optional<StopReason> reasonForOffer() const;
    void validateWinLose();

    void randomSpecialABoard();
    void popEffectToPiece(const Board& bd);
    Board* convertRandomPiece(PieceKind kind);

    void createBossPanel();
    void createSnowMonsterPanel();
    Routine SnowMonsterRelease(int id);
    Routine releaseAlone(int id);
    Routine releaseTogether();
    Routine holdInput(float duration);
    void SnowMonsterClearAllBoard();
    void thaw(int id);
    void triggerSnowMonster(int id, std::string_view trigger);

    void CreateConveyBoard();

    RoutineHandle timer_;
    RoutineHandle checks_;
    RoutineHandle ending_;
    std::vector<Board*> specialLeftOvers_;
    std::optional<double> firstFiring_;  ///< In game time.
    int treasureSpawned_ = 0;
    std::vector<int> releaseMonsterNum_;  ///< Freed snow monsters whose release has not begun to clear.
    int releasesUnderWay_ = 0;
    // A release and a conveyor shift never overlap: the shift carries what stood on its rows when it began.
    int releasesClearing_ = 0;
    bool conveying_ = false;
};

}  // namespace crumb
