// What the board needs from the goals and mechanics of the level that is played on it.
#pragma once

#include <vector>

namespace crumb {

class BoardPanel;

class LevelRules {
public:
    virtual ~LevelRules() = default;

    /// Lays the level's cells, walls and pieces over the plain board, before anything is dressed.
    virtual void layOutBoard() = 0;

    /// May be negative.
    virtual int movesLeft() const = 0;
    /// The level limits its moves, and the last one has been made.
    virtual bool isOutOfMoves() const = 0;
    /// A move has just been counted; the kinds hear of it next.
    virtual void onMoveCounted() = 0;
    /// Starts the end sequence, unless it is running already.
    virtual void gameOver() = 0;
    /// No reshuffle finds the board a move: the level ends, and no continue is offered, since none could help.
    virtual void giveUpOnBoard() = 0;
    /// Brings the goal counters on the screen up to date.
    virtual void UpdateUICountLabel() = 0;

    /// A mechanic that plays on the settled board keeps input closed until it is through.
    virtual bool holdsInput() const = 0;

    virtual bool canSpawnUpMonster() = 0;
    /// The colour slots that climbing monsters come in.
    virtual std::vector<int> upMonsterColours() const = 0;

    /// Collected pieces are thrown at a bear instead of a goal slot.
    virtual bool attacksBear() const = 0;
    /// The bear counts the moves down to an attack of its own, once the kinds' steps after a move have started.
    virtual bool bearStrikesBack() const = 0;
};

}  // namespace crumb
