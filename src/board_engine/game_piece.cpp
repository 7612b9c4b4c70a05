/*
 * Carries a piece through its changes: dressed with a pooled object, turned into another kind, or
 * emptied to a gap. Later changes of kind go through `setKind`, which tells the old kind, wakes
 * the cell and, for a gap, unsettles the board. The `destroy` forms share `destroyWith`, which
 * reports to the kind before clearing it. A special then loses its object at once, while any other
 * piece is handed to its kind's `DelayDestory`.
 */
#include "board_engine/game_piece.h"

#include "board_engine/game_manager.h"
#include "board_engine/trackers.h"
#include "platform/input/collider.h"

namespace crumb {

GamePiece::GamePiece(PieceDefinition* newPd, Board& newMaster, int type, Vec3 newPosition)
    : slotNum(type), position(newPosition), pd_(newPd), master_(&newMaster) {}

bool GamePiece::isOnBoard() const {
    return master_->piece().get() == this;
}

Vec3 GamePiece::worldPosition() const {
    return thisPiece ? thisPiece->position() : master_->position;
}

// The old object goes first, so a piece without a kind or skin ends up with none.
void GamePiece::dressMe() {
    destroyCall();
    const Template* skin = pd_ ? pd_->getSkin(slotNum) : nullptr;
    if (!skin) return;

    Node& object = ZeltUtils::spawn(ZeltUtils::piecePoolName, *skin, *gm().pieceManager);
    thisPiece = object;
    show();
    pd_->onPieceCreated(*this);
    // Not a world position: a bomb may be shaking the holder.
    object.localPosition = gm().toLocal(position);
    object.touchable = true;
    object.getOrAdd<Collider>();
    ZeltUtils::autoScalePadded(object);
    pd_->extraPiecePositioning(object);

    // A pooled object may bring a tracker that `disableInput` switched off or that points at
    // another cell, so both are set anew.
    auto& tracker = object.getOrAdd<PieceTracker>();
    tracker.arrayRef = master_->arrayRef;
    tracker.setEnabled(true);
}

void GamePiece::destroyCall() {
    ZeltUtils::release(ZeltUtils::piecePoolName, thisPiece);
}

void GamePiece::show() {
    if (thisPiece) thisPiece->setActive(!master_->panel.isFaceDown());
}

void GamePiece::hide() {
    if (thisPiece) thisPiece->setActive(false);
}

template <class Report>
void GamePiece::destroyWith(Report report) {
    // A gap stops here, so destroying a piece twice counts and reports it once.
    if (!pd_) return;
    // Held apart because `setKind(nullptr)` clears `pd_`, and the kind is still needed after that.
    PieceDefinition& kind = *pd_;
    if (!kind.isSpecial) {
        if (kind.countedByColour) ++gm().matchCount.at(static_cast<size_t>(slotNum));
        if (ZeltUtils::isPooling() && thisPiece) {
            thisPiece->cancelTweens();
            thisPiece->setActive(false);
        }
        kind.DelayDestory(ref());
    }
    // The report comes before the piece is emptied, so the kind can still read `pd()` and the
    // marks.
    report(kind);
    setKind(nullptr);
    // A special has no delayed release, and its cell may never be refilled.
    if (kind.isSpecial) destroyCall();
    effects().doAnim(animType::GLOBALDESTROY, master_->arrayRef);
}

void GamePiece::destroy() {
    destroyWith([this](PieceDefinition& kind) { kind.onPieceDestroyed(*this); });
}

void GamePiece::destroy_sign() {
    destroyWith([this](PieceDefinition& kind) { kind.onPieceDestroyed_sign(*this); });
}

void GamePiece::destroy(float waittime) {
    destroyWith([this, waittime](PieceDefinition& kind) { kind.onPieceDestroyed(*this, waittime); });
}

void GamePiece::DestroyThisPiece() {
    // During the delay `specialMe` may have given the piece a new kind and object, which must
    // stay.
    if (pd_) {
        show();
    } else {
        destroyCall();
    }
}

void GamePiece::removePiece() {
    setKind(nullptr);
    destroyCall();
}

void GamePiece::resetMe(PieceDefinition& pieceType, int skinNum) {
    if (!pd_ || slotNum == kKetchupSlot || pd_->ignoreReset) return;
    slotNum = skinNum;
    specialMe(pieceType);
}

void GamePiece::specialMe(PieceDefinition& specialType) {
    setKind(&specialType);
    dressMe();
}

bool GamePiece::acceptsInput() const {
    const auto* tracker = thisPiece ? thisPiece->get<PieceTracker>() : nullptr;
    return tracker && tracker->enabled() && !markedForDestroy;
}

void GamePiece::disableInput() {
    if (auto* tracker = thisPiece ? thisPiece->get<PieceTracker>() : nullptr) tracker->setEnabled(false);
}

void GamePiece::setKind(PieceDefinition* kind) {
    // Emptying a gap again changes nothing, so it must not wake the cell or unsettle the board.
    if (!pd_ && !kind) return;
    // The kind's list may hold the last reference but the cell's.
    const PieceRef keepAlive = ref();
    // Setting the same kind again skips this notice but still wakes the cell.
    if (pd_ && pd_ != kind) pd_->onPieceGone(*this);
    pd_ = kind;
    master_->isActive = true;
    gm().notifyBoardHasChanged();
    // A piece with a new kind keeps its marks. Its active cell is enough for `matchTick` to ask
    // for a scan.
    if (kind) return;
    // Whatever takes this piece's place next is not the one that was to be destroyed or spared.
    markedForDestroy = justCreated = false;
    gm().unsettle();
}

}  // namespace crumb
