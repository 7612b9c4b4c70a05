// The contracts of cell kinds and wall kinds. One object serves every layer or wall of its kind.
#pragma once

#include <functional>
#include <vector>

#include "board_engine/after_move.h"
#include "board_engine/board_types.h"
#include "platform/scene/component.h"
#include "platform/scene/pool.h"

namespace crumb {

class Board;
class BoardPanel;
class SubBoardPanel;

/// The looks of a layer or a wall, by durability: the first is for durability 1.
struct DurabilitySkins {
    /// Null, and logged, when there are no skins. A number beyond them gets the last one.
    const Template* skinFor(int durability) const;

    bool hasNoSkin = false;
    std::vector<Template> skin;
};

/// Only a cell's top layer is asked and told anything.
class PanelDefinition : public Component, public DurabilitySkins {
public:
    explicit PanelDefinition(PanelKind kind) : kind(kind) {}

    /// A hit on the cell itself. True when it was taken: the stack then drops a spent layer or shows the new skin.
    virtual bool gotHit(BoardPanel& bp);
    /// A hit beside the cell; answers like `gotHit`.
    virtual bool splashDamage(BoardPanel& /*bp*/) { return false; }
    /// A match on the neighbouring cell `source`, whose piece has just been destroyed. Only colour jelly is sent this.
    virtual bool splashDamage(BoardPanel& /*bp*/, Board& /*source*/) { return false; }

    virtual void onGameStart(Board& /*board*/) {}
    /// The kind has become the top layer. At the start of a level this comes twice.
    virtual void onPanelCreate(BoardPanel& /*bp*/) {}
    /// `BoardPanel::setType` is replacing the kind. A spent layer that lies on others goes without this call.
    virtual void onPanelDestroy(BoardPanel& /*bp*/) {}
    /// A layer of this kind, at any depth of the stack, has been given a new object.
    virtual void onSkinCreated(BoardPanel& /*bp*/, Node& /*object*/) {}
    virtual void onPanelClicked(BoardPanel& /*bp*/) {}
    virtual void onPlayerMove(BoardPanel& /*bp*/) {}
    virtual void onBoardStabilize(BoardPanel& /*bp*/) {}

    /// A piece may fall into the cell. Portals move a waiting piece while they answer.
    virtual bool allowsGravity(BoardPanel& bp) = 0;
    virtual bool isMatchable(BoardPanel& bp) = 0;
    virtual bool isSwitchable(BoardPanel& bp) = 0;
    /// The cell's piece may be destroyed. When not, a blast hits the layer instead.
    virtual bool isDestructible(BoardPanel& bp) = 0;
    /// The cell's piece may fall out of it.
    virtual bool isStealable(BoardPanel& bp) = 0;
    /// A reset may put a piece here.
    virtual bool isFillable(BoardPanel& bp) = 0;
    /// Pieces slide diagonally into the cell below this one.
    virtual bool isSolid(BoardPanel& bp) = 0;
    /// The sound and effect of a hit.
    virtual void playAudioVisuals(BoardPanel& /*bp*/) {}
    /// What the kind does after every move, if anything.
    virtual AfterMoveStep* afterMoveStep() { return nullptr; }
    /// The layer lies face down on its cell, and hides the cell's piece and other layers.
    virtual bool hidesWhatLiesOn(const BoardPanel& /*bp*/) const { return false; }
    /// A kind that lists its layers shows each list, so that whatever carries cells elsewhere can follow them.
    virtual void forEachLayerList(const std::function<void(std::vector<BoardPanel*>&)>& /*visit*/) {}

    const PanelKind kind;
    bool isInFront = false;                ///< Drawn over the piece instead of under it.
    bool hasStartingPiece = true;          ///< The cell can hold a piece.
    bool hasDefaultPanel = true;           ///< The cell shows a board tile.
    bool showSkinUnderMultiPanels = true;  ///< Stays visible under other layers.
    int defaultStrength = 1;
};

class SubPanelDefinition : public Component, public DurabilitySkins {
public:
    explicit SubPanelDefinition(WallKind kind) : kind(kind) {}

    /// True when the hit was taken; a spent wall then leaves its edge open.
    virtual bool gotHit(SubBoardPanel& sbp);

    virtual void onGameStart(SubBoardPanel& /*sbp*/) {}
    virtual void onPanelCreate(SubBoardPanel& /*sbp*/) {}
    virtual void onPanelDestroy(SubBoardPanel& /*sbp*/) {}
    virtual void onPlayerMove(SubBoardPanel& /*sbp*/) {}
    virtual void onBoardStabilize(SubBoardPanel& /*sbp*/) {}

    virtual bool allowsGravity(SubBoardPanel& sbp) = 0;
    virtual bool isMatchable(SubBoardPanel& sbp) = 0;
    virtual bool isSwitchable(SubBoardPanel& sbp) = 0;
    virtual bool isSolid(SubBoardPanel& sbp) = 0;
    virtual void playAudioVisuals(SubBoardPanel& /*sbp*/) {}

    const WallKind kind;
    int defaultStrength = 0;
};

}  // namespace crumb
