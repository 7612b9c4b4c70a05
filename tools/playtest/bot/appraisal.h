// What each thing on the board is worth to a player who wants to meet the level's goals.
#pragma once

#include <vector>

#include "board_engine/game_manager.h"

namespace crumb {

/// Of the board as it stands. Clearing a piece that nobody asked for is worth about 1, and a goal colour about 10.
class Appraisal {
public:
    Appraisal();

    /// Destroying the cell's piece, or for lollipops and silver coins touching it.
    float ofPiece(const Board& cell) const;
    /// One hit on the cell's top layer.
    float ofLayer(const Board& cell) const;
    /// A match of `colour` beside the cell.
    float ofSplash(const Board& cell, int colour) const;
    /// Owning a new special of that kind.
    float ofSpecial(PieceKind kind) const;
    /// Swapping the piece of `from` onto `to`, whatever that clears.
    float ofStep(const Board& from, const Board& to) const;

private:
    /// 0 for a goal that is met or that the level does not have; otherwise about 1, and more the further behind it is.
    float need(GoalKind kind, int variant = -1) const;
    float ofColour(int slot) const;
    float ofKind(const Board& cell) const;
    float ofFiring(PieceKind kind) const;
    bool isGoalCell(const Board& cell) const;
    void addSurroundings();

    struct Need {
        GoalSlot goal;
        float weight;
    };
    std::vector<Need> needs_;
    std::vector<float> position_;  // by cell: what clearing it does for things nearby
};

}  // namespace crumb
