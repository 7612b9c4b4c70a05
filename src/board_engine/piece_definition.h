// The contract of a piece kind. One object serves every piece of its kind, so it keeps nothing about a single cell.
#pragma once

#include <array>
#include <vector>

#include "board_engine/after_move.h"
#include "board_engine/board_types.h"
#include "board_engine/running_effect.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/pool.h"

namespace crumb {

class Board;

/// The runs of the origin's colour through a cell, without the origin. Each is empty or holds two cells or more.
struct MatchLines {
    std::vector<Board*> linkedCubesX;  ///< Square boards only.
    std::vector<Board*> linkedCubesY;
    std::vector<Board*> linkedCubesTRBL;  ///< Hexagon boards only, like the next.
    std::vector<Board*> linkedCubesTLBR;

    std::array<const std::vector<Board*>*, 4> all() const {
        return {&linkedCubesX, &linkedCubesY, &linkedCubesTRBL, &linkedCubesTLBR};
    }
    /// How many lines pass through the origin.
    int count() const;
    /// The pieces in the longest line, the origin included; 0 without a line.
    int longest() const;
};

class PieceDefinition : public Component {
public:
    explicit PieceDefinition(PieceKind kind) : kind(kind) {}

    /// Claims the shape at `origin` and deals with that cell. The caller then scores and destroys the lines.
    virtual bool matchConditions(Cell /*origin*/, const MatchLines& /*lines*/) { return false; }
    /// The piece is about to be destroyed. True keeps it on the board, marked, until `Board::destroyMarked`.
    virtual bool performPower(Cell /*arrayRef*/) { return false; }

    /// Whether swapping the dragged cell `posA` with `posB` is a combination of this kind; `execute` also starts it.
    /// Both pieces' kinds are asked in this form before either is asked in the next.
    virtual bool powerMatched(Cell /*posA*/, Cell /*posB*/, bool /*execute*/, PieceDefinition& /*pdMain*/,
                              PieceDefinition& /*pdSub*/) {
        return false;
    }
    /// `thisGp` is this kind's own piece, on either cell.
    virtual bool powerMatched(Cell /*posA*/, Cell /*posB*/, bool /*execute*/, const PieceRef& /*thisGp*/,
                              const PieceRef& /*otherGp*/) {
        return false;
    }

    virtual void onGameStart(Board& /*board*/) {}
    /// The piece has a new object. Called on every dressing, so more than once for one piece.
    virtual void onPieceCreated(GamePiece& /*gp*/) {}
    /// Destroyed by a power, a booster or a splash. In all three forms the piece still has its kind and object.
    virtual void onPieceDestroyed(GamePiece& /*gp*/) {}
    /// Destroyed by a colour bomb, which sends the fly-ups itself.
    virtual void onPieceDestroyed_sign(GamePiece& /*gp*/) {}
    /// Destroyed in a match; its fly-up should leave after `waittime`.
    virtual void onPieceDestroyed(GamePiece& /*gp*/, float /*waittime*/) {}
    /// The piece stops being of this kind, for whatever reason: the place to take it off a list.
    virtual void onPieceGone(GamePiece& /*gp*/) {}
    virtual void onPieceClicked(GamePiece& /*gp*/) {}
    virtual void onPlayerMove(Board& /*board*/) {}
    virtual void onBoardStabilize(Board& /*board*/) {}
    /// A hit on the piece's cell or beside it.
    virtual void splashDamage(Board& /*board*/) {}

    /// Null when the kind has no skins. A slot beyond them gets the last one.
    virtual const Template* getSkin(int num) const;
    /// This kind, when it wants to be the new piece at `cell`. The refill asks the kinds in catalogue order.
    virtual PieceDefinition* chanceToSpawnThis(Cell /*cell*/) { return nullptr; }
    virtual int skinToUseDuringSpawn(Cell /*cell*/) { return 0; }
    virtual void extraPiecePositioning(Node& /*thisPiece*/) {}

    /// The counter of this kind's running effects, if it has any.
    virtual EffectCounter* effectCounter() { return nullptr; }
    /// What the kind does after every move, if anything.
    virtual AfterMoveStep* afterMoveStep() { return nullptr; }

    /// Offers the lines through `cell` to the kind `checkNum`. False when that kind claimed them.
    static bool checkPattern(Cell cell, PieceKind checkNum);
    /// Keeps the cell falling for half a second, then releases the destroyed piece's object.
    void DelayDestory(const PieceRef& gp);

    const PieceKind kind;
    bool createdByMatch = true;  ///< The match scan offers shapes to this kind.
    bool isSpecial = false;      ///< Never part of a line, and not counted by colour.
    /// Off for a special that joins lines of its colour: it was counted as the piece that it was made from.
    bool countedByColour = true;
    bool isDestructible = true;
    bool allowGravity = true;
    bool landslideEffect = false;   ///< Slides diagonally even when nothing blocks the way down.
    bool ignoreReset = false;       ///< Reshuffles and colour changes leave it alone.
    bool ignorePopSpecial = false;  ///< Not fired at the end of a won level.
    int scorePerCube = 0;
    std::vector<Template> skin;  ///< By colour slot.
    /// Spawn weight by colour slot. The level fills the plain kind's, and other kinds that need colours read those.
    std::vector<int> weights;

private:
    static Routine releaseLater(PieceRef gp);
};

}  // namespace crumb
