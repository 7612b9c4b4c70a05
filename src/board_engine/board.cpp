// A cell's place in the grid, and the pieces that come to it. Hits and destruction are in board_hits.cpp.
#include "board_engine/board.h"

#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/trackers.h"
#include "board_engine/visual_manager.h"
#include "platform/core/log.h"

namespace crumb {
namespace {

// Accepts an empty reference, since a piece that has never slid or swung has no tween to cancel.
void stop(const Ref<Tween>& tween) {
    if (tween) tween->cancel();
}

// Both tweens write the object's localPosition, so one left running would pull the piece away from
// wherever it is put next.
void stopMoving(const GamePiece& piece) {
    stop(piece.slide);
    stop(piece.extraEffectID);
}

}  // namespace

using enum BoardDirection;

// The members are initialised in the order board.h declares them, and each position is derived
// from the one before: arrayRef, localPos, position. Keep that order in the class. The piece gets
// only its kind, colour and place here; `init` dresses it later.
Board::Board(GameManager& gameManager, Cell boardPosition)
    : gm(gameManager),
      arrayRef(boardPosition),
      localPos(gm.localPositionOf(arrayRef)),
      position(gm.toWorld(localPos)),
      panel(gm.panelKind(PanelKind::Basic), 0, *this),
      piece_(std::make_shared<GamePiece>(&gm.pieceKind(PieceKind::Normal), *this, gm.ranType(), position)) {
    createScoreLabel();
}

// A missing label is only logged: the cell goes on with an empty scoreHUD, which later users must
// test for.
void Board::createScoreLabel() {
    const Template& label = ZeltUtils::vm->scoreHUD;
    if (!label) return logWarning("No scoreHUD prefab detected...");
    scoreHUD = label.instantiate(gm.node(), position).get<ScorePopUp>();
    if (!scoreHUD) logWarning("scoreHUD 'HUDPopUp' script missing from prefab~!!");
}

// Needs every cell of the grid to exist already, because `link` looks neighbours up by their
// coordinates.
void Board::initNeighbourReferences() {
    const auto [x, y] = arrayRef;
    const bool hexagon = gm.isHexagon();
    link(Top, {x, y + 1}, true);
    link(Bottom, {x, y - 1}, true);
    if (!hexagon) {
        link(Right, {x + 1, y}, true);
        link(Left, {x - 1, y}, true);
    }
    // In a hexagon grid the odd columns sit half a cell lower. Cell (3,5) gets below 4 and above
    // 5, so its right-hand neighbours are (4,4) and (4,5); cell (2,5) gets 5 and 6.
    const int below = hexagon ? y - x % 2 : y - 1;
    const int above = hexagon ? below + 1 : y + 1;
    link(BottomRight, {x + 1, below}, hexagon);
    link(BottomLeft, {x - 1, below}, hexagon);
    link(TopRight, {x + 1, above}, hexagon);
    link(TopLeft, {x - 1, above}, hexagon);
}

void Board::link(BoardDirection direction, Cell cell, bool sharesEdge) {
    Board* neighbour = gm.findBoard(cell);
    neighbours_[static_cast<size_t>(direction)] = neighbour;
    if (neighbour && sharesEdge) allNeighbourBoards.push_back(neighbour);
}

// Two adjacent cells bind the same wall object from opposite sides. The top of (2,3) is
// subPanelV(2,4), which (2,4) binds as its bottom, so the walls need one more row and column than
// the cells.
void Board::syncSubPanelReference() {
    const auto [x, y] = arrayRef;
    bindWall(Top, gm.subPanelV(x, y + 1), SubPanelType::Horizontal, 0);
    bindWall(Bottom, gm.subPanelV(x, y), SubPanelType::Horizontal, 1);
    if (gm.isHexagon()) {
        // Must agree with the neighbour's own formula. For (3,5) it is 5, so the bottom right wall
        // is subPanelH(4,5,1), the very one that (4,4) binds as its top left with y + 1.
        const int rightRow = y + 1 - x % 2;
        bindWall(TopLeft, gm.subPanelH(x, y + 1, 1), SubPanelType::TLBR, 1);
        bindWall(BottomRight, gm.subPanelH(x + 1, rightRow, 1), SubPanelType::TLBR, 0);
        bindWall(TopRight, gm.subPanelH(x + 1, rightRow, 0), SubPanelType::TRBL, 0);
        bindWall(BottomLeft, gm.subPanelH(x, y, 0), SubPanelType::TRBL, 1);
    } else {
        bindWall(Left, gm.subPanelH(x, y), SubPanelType::Vertical, 1);
        bindWall(Right, gm.subPanelH(x + 1, y), SubPanelType::Vertical, 0);
    }
}

void Board::bindWall(BoardDirection direction, SubBoardPanel& wall, SubPanelType orientation, size_t side) {
    wall.masters[side] = this;
    wall.spt = orientation;
    walls_[static_cast<size_t>(direction)] = &wall;
    allSubPanels.push_back(&wall);
}

void Board::init() {
    piece_->dressMe();
    panel.createPanels();
    panel.onPanelCreate();
}

void Board::onGameStart() {
    if (isFilled()) pd()->onGameStart(*this);
    pnd().onGameStart(*this);
}

// Updates the piece's recorded position but not its object, which stays put until `placePiece` or
// a slide moves it.
void Board::refreshBoardPosition() {
    localPos = gm.localPositionOf(arrayRef);
    position = gm.toWorld(localPos);
    if (scoreHUD) scoreHUD->node().setPosition(position);
    piece_->position = position;
    panel.createPanels();
}

BoardDirection Board::neighbourBoardToEnum(const Board* bRef) const {
    const auto index = std::ranges::find(neighbours_, bRef) - neighbours_.begin();
    // A null bRef would match the first empty slot, so it is ruled out explicitly.
    return bRef && index < kDirectionCount ? static_cast<BoardDirection>(index) : Null;
}

// Counts in hops and gives null once a hop leaves the grid. A distance of 0 or less still gives
// the direct neighbour, not this cell.
Board* Board::getBoardFromDirection(BoardDirection bd, int distance) const {
    Board* next = boardEnumToReference(bd);
    return next && distance > 1 ? next->getBoardFromDirection(bd, distance - 1) : next;
}

std::vector<Board*> Board::getAllBoardInDirection(BoardDirection bd) const {
    std::vector<Board*> run;
    for (Board* cell = boardEnumToReference(bd); cell; cell = cell->boardEnumToReference(bd)) run.push_back(cell);
    return run;
}

SubBoardPanel* Board::getSubPanelBetween(const Board* neighbour) const {
    return getSubPanelFrom(neighbourBoardToEnum(neighbour));
}

// The piece must not be null; a gap is passed as a piece without a kind. `ignoreNotifyOnce` is
// used up by this one call.
void Board::setPiece(PieceRef piece) {
    piece_ = std::move(piece);
    piece_->master_ = this;
    piece_->position = position;
    if (auto* tracker = piece_->thisPiece ? piece_->thisPiece->get<PieceTracker>() : nullptr) {
        tracker->arrayRef = arrayRef;
    }
    isActive = true;
    if (!std::exchange(ignoreNotifyOnce, false)) gm.notifyBoardHasChanged();
}

void Board::takePieceFrom(Board& source) {
    piece_->removePiece();
    setPiece(source.piece_);
    // The source needs a piece of its own, or both cells would share one whose master is this
    // cell.
    source.setPiece(std::make_shared<GamePiece>(nullptr, source, -1, source.position));
    gm.pieceMoved();
    gm.unsettle();
}

void Board::exchangePieces(Board& other) {
    // Holds on to the piece while the first `setPiece` overwrites piece_.
    const PieceRef mine = piece_;
    setPiece(other.piece_);
    other.setPiece(mine);
}

CellContent Board::content() const {
    return {piece_, panel.pi, panel.skinTag};
}

void Board::SetBoard(CellContent content) {
    setPiece(std::move(content.piece));
    panel.pi = std::move(content.layers);
    panel.skinTag = content.skinTag;
    panel.attachPanelScript();
}

void Board::convertToSpecialNoDestroy(PieceDefinition& pd, int newSlotNum) {
    piece_->removePiece();
    piece_->slotNum = newSlotNum;
    piece_->specialMe(pd);
}

void Board::setSpecialPiece(PieceDefinition& pd) {
    if (!pnd().hasStartingPiece) return;
    piece_->removePiece();
    // An ordinary kind keeps the colour that the piece already has.
    if (pd.isSpecial) piece_->slotNum = pd.skinToUseDuringSpawn(arrayRef);
    piece_->setKind(&pd);
}

void Board::reset(PieceDefinition& pd, int skinNum) {
    if (!refill(pd, skinNum)) return;
    isFalling = false;
    isActive = true;
}

// The flags are set after `refill`, because `setPiece` inside it may turn isActive on again.
void Board::resetBoard(PieceDefinition& pd, int skinNum) {
    if (!refill(pd, skinNum)) return;
    isFalling = true;
    isActive = false;
}

// Reuses the piece of a filled cell and makes a new one only for a gap. On false nothing has
// changed, and the callers leave their flags alone too.
bool Board::refill(PieceDefinition& pd, int skinNum) {
    if (!panel.isFillable()) return false;
    if (isFilled()) {
        piece_->resetMe(pd, skinNum);
    } else {
        dressNewPiece(pd, skinNum, position);
    }
    return true;
}

void Board::dressNewPiece(PieceDefinition& pd, int skinNum, Vec3 at) {
    piece_->removePiece();
    setPiece(std::make_shared<GamePiece>(&pd, *this, skinNum, at));
    // `setPiece` has just moved the piece to the cell's centre, so the starting point is restored
    // before it is dressed.
    piece_->position = at;
    piece_->dressMe();
}

void Board::spawnNew(PieceDefinition& pd, Vec3 pos, float dropSpeed, int skinNum) {
    // The offset is subtracted: with the cell at height 2 and a `pos` of -3, the piece starts at 5
    // and drops.
    dressNewPiece(pd, skinNum, position - pos);
    applyTweening(dropSpeed);
}

// It starts a cell outside, over the scenery: only what has passed the outer edge of the first tile shows.
void Board::enterThroughEdge(const Board& firstTile, Vec2 step, float duration) {
    Node* found = isFilled() ? piece_->thisPiece.get() : nullptr;
    if (!found) return;
    Node& object = *found;
    // The visible window is a square reaching 4 steps each way, with its near side on the tile's
    // outer edge. For a tile at (0,0) and a step of (0,-80), reach is 320 and the centre (0,-280),
    // so it shows heights from -600 to 40. The step must not be zero, as it is normalised.
    const float reach = 4 * glm::length(step);
    const Vec2 shownCentre = Vec2{firstTile.localPos} - step / 2.F + glm::normalize(step) * reach;
    const auto clip = [&object, shownCentre, reach](float) {
        // The clip is in the object's own units, so it is worked out anew as the object moves or
        // changes scale. The lower bound avoids dividing by zero.
        const Vec2 scale = glm::max(glm::abs(Vec2{object.localScale}), Vec2{1e-4F});
        object.clipSize = Vec2{2 * reach} / scale;
        object.clipCentre = (shownCentre - Vec2{object.localPosition}) / scale;
    };
    // Clips at once, without waiting for the tween's first update.
    clip(0);
    tweenValue(object, 0, 1, duration, clip).then([&object] { object.clipSize = Vec2{0}; });
}

void Board::spawnNewAppear(PieceDefinition& pd, float appearSpeed, int skinNum) {
    dressNewPiece(pd, skinNum, position);
    if (Node* object = piece_->thisPiece.get()) {
        // The exchange shrinks the object to nothing and hands its dressed scale to the tween as
        // the target.
        scaleTo(*object, std::exchange(object->localScale, Vec3{0}), appearSpeed);
    }
}

void Board::applyTweening(float dropSpeed) {
    Node* object = isFilled() ? piece_->thisPiece.get() : nullptr;
    if (!object) {
        // Without an object there is no slide to wait for, so the cell counts as settled.
        isFalling = false;
        return;
    }
    // The piece belongs to the cell from now on, though its object is still travelling.
    piece_->position = position;
    stopMoving(*piece_);
    piece_->slide = moveLocalTo(*object, {Vec2{localPos}, object->localPosition.z}, dropSpeed);
}

void Board::applyTweeningAfterEffects(float effectSpeed, Vec3 swing, float delay) {
    Node* object = isFilled() ? piece_->thisPiece.get() : nullptr;
    if (!object) return;
    // Measured from the cell, not from where the object is now, so that an interrupted swing does
    // not shift the next one.
    const Vec3 rest{Vec2{localPos}, object->localPosition.z};
    const auto bounce = [object, rest, swing](float share) {
        // The factor 4s(1 - s) is 0 at the start, 0.75 at a quarter, 1 halfway and 0 at the end,
        // so the object returns exactly to rest.
        object->localPosition = rest + swing * 4.F * share * (1 - share);
    };
    stop(piece_->extraEffectID);
    piece_->extraEffectID = tweenValue(*object, 0, 1, effectSpeed, bounce).delay(delay);
}

void Board::placePiece() {
    stopMoving(*piece_);
    piece_->position = position;
    if (Node* object = piece_->thisPiece.get()) object->at(Vec2{localPos});
}

bool Board::allowGravity() {
    return panel.isStealable() && isFilled() && !isFalling && pd()->allowGravity;
}

bool Board::replacementNeeded() {
    return panel.allowsGravity() && isVacant();
}

// `isFilled` comes first because a gap has no kind for pd() to reach.
bool Board::canBeMatched() {
    return isFilled() && !isFalling && !piece_->justCreated && !piece_->markedForDestroy && !pd()->isSpecial &&
           panel.isMatchable();
}

}  // namespace crumb
