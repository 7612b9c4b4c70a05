// The piece on a cell: a kind, a colour slot and the object that shows it. A piece without a kind is a gap.
#pragma once

#include <memory>

#include "board_engine/piece_definition.h"
#include "platform/motion/tween.h"
#include "platform/scene/node.h"

namespace crumb {

class GamePiece : public std::enable_shared_from_this<GamePiece> {
public:
    GamePiece(PieceDefinition* newPd, Board& newMaster, int type, Vec3 newPosition);

    PieceDefinition* pd() const { return pd_; }
    bool is(PieceKind kind) const { return pd_ && pd_->kind == kind; }
    /// The cell it stands on, or stood on last.
    Board& master() const { return *master_; }
    /// False once another piece has taken its cell.
    bool isOnBoard() const;
    PieceRef ref() { return shared_from_this(); }
    /// Where its object is in the world; the cell's centre when it has none.
    Vec3 worldPosition() const;

    /// Gives the piece a new object for its kind and colour.
    void dressMe();
    /// Releases the object.
    void destroyCall();
    /// Shows the object, unless the piece lies under a flip slate.
    void show();
    void hide();

    // Counted by colour and reported to the kind; the three differ in which `onPieceDestroyed` hears of it.
    void destroy();
    void destroy_sign();
    void destroy(float waittime);
    /// The end of the delayed release: a piece that has a kind again is shown, any other loses its object.
    void DestroyThisPiece();

    /// Empties the piece at once, without score, goal or effect.
    void removePiece();
    /// Gaps, ketchup and kinds with `ignoreReset` stay as they are.
    void resetMe(PieceDefinition& pieceType, int skinNum);
    /// A new kind in the same colour.
    void specialMe(PieceDefinition& specialType);

    /// Whether the player may pick the piece up. A new object always starts enabled.
    bool acceptsInput() const;
    void disableInput();

    int slotNum;  ///< Stays readable after the piece is destroyed.
    Ref<Node> thisPiece;
    Vec3 position;                  ///< Where in the world a new object is put.
    Ref<Tween> extraEffectID;       ///< The landing bounce.
    Ref<Tween> slide;               ///< The way to its cell.
    bool markedForDestroy = false;  ///< A running power will destroy it; nothing else touches it until then.
    bool drawnAway = false;         ///< Its object has vanished into another cell's, so its end shows no more.
    bool justCreated = false;       ///< A match has just made it, and the rest of that match spares it.

private:
    friend class Board;

    void setKind(PieceDefinition* kind);
    template <class Report>
    void destroyWith(Report report);

    PieceDefinition* pd_;
    Board* master_;
};

}  // namespace crumb
