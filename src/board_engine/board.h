// One cell of the grid: its piece, its layers, its neighbours and walls, and everything that can be done to it.
#pragma once

#include <array>
#include <vector>

#include "board_engine/board_effects.h"
#include "board_engine/board_panel.h"
#include "board_engine/game_piece.h"
#include "board_engine/sub_board_panel.h"

namespace crumb {

class GameManager;

/// What a conveyor carries from one cell to the next.
struct CellContent {
    PieceRef piece;
    std::vector<PanelInfo> layers;
    int skinTag = 0;
};

class Board {
public:
    Board(GameManager& gameManager, Cell boardPosition);

    // Set-up, each step for the whole grid before the next.
    void initNeighbourReferences();
    void syncSubPanelReference();
    void init();
    void onGameStart();
    /// After the level object has moved or the cell size has changed.
    void refreshBoardPosition();

    /// Never null: an empty cell holds a piece without a kind.
    const PieceRef& piece() const { return piece_; }
    /// Also makes this cell the piece's master and points its tracker here. The object stays where it is.
    void setPiece(PieceRef piece);
    /// Moves the piece of `source` into this empty cell and leaves a gap behind.
    void takePieceFrom(Board& source);
    void exchangePieces(Board& other);

    bool isFilled() const { return piece_->pd() != nullptr; }
    PieceDefinition* pd() const { return piece_->pd(); }
    PanelDefinition& pnd() const { return panel.pnd(); }
    bool holds(PieceKind kind) const { return piece_->is(kind); }
    /// Wrapped or not. Only a splash reaches one.
    bool holdsLollipop() const { return holds(PieceKind::Lollipop) || holds(PieceKind::Lollipop2); }
    bool justCreated() const { return isFilled() && piece_->justCreated; }

    /// The neighbour, or null. Square boards also know their diagonals; hexagons have no left and right.
    Board* boardEnumToReference(BoardDirection bd) const { return neighbours_[static_cast<size_t>(bd)]; }
    BoardDirection neighbourBoardToEnum(const Board* bRef) const;
    Board* getBoardFromDirection(BoardDirection bd, int distance) const;
    /// From the neighbour outward to the edge.
    std::vector<Board*> getAllBoardInDirection(BoardDirection bd) const;
    /// Null for a direction in which the cell has no edge.
    SubBoardPanel* getSubPanelFrom(BoardDirection bd) const { return walls_[static_cast<size_t>(bd)]; }
    SubBoardPanel* getSubPanelBetween(const Board* neighbour) const;

    /// Hits the cell's walls and its top layer.
    void panelHit();
    /// A hit beside the cell.
    void SplashDamage();
    void SplashDamage(Board& source);

    /// Fires and destroys the piece and hits the cell. Spares marked, just created and protected pieces.
    void destroyBox();
    /// As part of a match; `waittime` delays the piece's fly-up.
    void destroyBox(float waittime);
    /// By a colour bomb.
    void destroyBox_sign();
    /// Leaves the cell falling, so that it is not refilled yet.
    void destroyBoxHorizontal();
    /// Whatever the piece's kind and the cell's layers, and without a splash.
    void forceDestroyBox();
    /// Destroys a marked piece without firing it again.
    void destroyMarked();

    /// Fires and destroys the piece, and leaves a special in its place.
    void convertToSpecial(PieceDefinition& pd);
    void convertToSpecial(PieceDefinition& pd, int newSlotNum);
    void convertToSpecialNoDestroy(PieceDefinition& pd, int newSlotNum);
    /// For the layout: changes the kind of a piece that is not dressed yet.
    void setSpecialPiece(PieceDefinition& pd);
    /// Gives a fillable cell a piece of that kind and colour.
    void reset(PieceDefinition& pd, int skinNum);
    /// The same, but leaves the cell falling and inactive.
    void resetBoard(PieceDefinition& pd, int skinNum);
    /// A new piece that drops in from `pos` before the cell.
    void spawnNew(PieceDefinition& pd, Vec3 pos, float dropSpeed, int skinNum);
    /// Hides what of the new piece lies beyond the outer edge of that cell, for so long.
    void enterThroughEdge(const Board& firstTile, Vec2 step, float duration);
    /// A new piece that grows in place.
    void spawnNewAppear(PieceDefinition& pd, float appearSpeed, int skinNum);

    /// Slides the piece's object to the cell.
    void applyTweening(float dropSpeed);
    /// Swings the piece's object out by `swing` and back, after `delay` seconds.
    void applyTweeningAfterEffects(float effectSpeed, Vec3 swing, float delay);
    /// Puts the piece's object on the cell at once and ends its slide.
    void placePiece();

    /// Read every cell's content before giving any of it to another cell. Moving the objects is the caller's job.
    CellContent content() const;
    void SetBoard(CellContent content);

    /// The piece may fall out of the cell.
    bool allowGravity();
    /// The cell is waiting for a piece.
    bool replacementNeeded();
    /// Holds no piece, and none is on its way.
    bool isVacant() const { return !isBeingDelayed && !isFilled() && !isFalling; }
    /// A piece is on its way here, or waits here to be destroyed.
    bool isBusy() const { return isBeingDelayed || isFalling || piece_->markedForDestroy; }
    bool canBeMatched();
    /// For a line that reaches the cell across that edge.
    bool canBeMatched(SubBoardPanel& subPanelRef) { return subPanelRef.isMatchable() && canBeMatched(); }

    GameManager& gm;
    const Cell arrayRef;
    Vec3 localPos;  ///< The centre, within the level object.
    Vec3 position;  ///< The centre, in the world.

    bool isFalling = false;         ///< Not settled: it cannot be matched, swapped or refilled.
    bool isActive = true;           ///< Changed since the match scan last saw it.
    bool isBeingDelayed = false;    ///< Reserved by a refill step.
    bool mustWait = true;           ///< The next refill starts after the gravity delay.
    bool ignoreNotifyOnce = false;  ///< The next `setPiece` keeps the move search and its hint.

    BoardPanel panel;
    std::vector<Board*> allNeighbourBoards;  ///< The four or six cells that share an edge with this one.
    std::vector<SubBoardPanel*> allSubPanels;
    Ref<ScorePopUp> scoreHUD;

private:
    void createScoreLabel();
    void link(BoardDirection direction, Cell cell, bool sharesEdge);
    void bindWall(BoardDirection direction, SubBoardPanel& wall, SubPanelType orientation, size_t side);
    template <class Destroy>
    void destroyUnlessSpared(Destroy destroy, bool staysFalling);
    bool fireAndKeep();
    void afterSplash(bool taken);
    bool refill(PieceDefinition& pd, int skinNum);
    void dressNewPiece(PieceDefinition& pd, int skinNum, Vec3 at);

    PieceRef piece_;
    std::array<Board*, kDirectionCount + 1> neighbours_{};
    std::array<SubBoardPanel*, kDirectionCount + 1> walls_{};
};

}  // namespace crumb
