// What hits, splashes and destruction do to a cell.
#include "board_engine/board.h"

namespace crumb {

void Board::panelHit() {
    for (SubBoardPanel* wall : allSubPanels) isActive |= wall->gotHit();
    isActive |= panel.gotHit();
}

void Board::SplashDamage() {
    afterSplash(panel.splashDamage());
}

void Board::SplashDamage(Board& source) {
    afterSplash(panel.splashDamage(source));
}

void Board::afterSplash(bool taken) {
    isActive |= taken;
    if (isFilled()) pd()->splashDamage(*this);
}

/// Starts the piece's power. True when the piece stays, marked, for its kind to destroy later.
bool Board::fireAndKeep() {
    if (pd()->performPower(arrayRef)) piece_->markedForDestroy = true;
    return piece_->markedForDestroy;
}

template <class Destroy>
void Board::destroyUnlessSpared(Destroy destroy, bool staysFalling) {
    if (justCreated() || !panel.isDestructible() || !isFilled() || piece_->markedForDestroy) return;
    if (pd()->isDestructible) {
        if (fireAndKeep()) return;
        pd()->splashDamage(*this);
        destroy(*piece_);
        isFalling = staysFalling;
    }
    panelHit();
}

void Board::destroyBox() {
    destroyUnlessSpared([](GamePiece& piece) { piece.destroy(); }, false);
}

void Board::destroyBox(float waittime) {
    destroyUnlessSpared([waittime](GamePiece& piece) { piece.destroy(waittime); }, false);
}

void Board::destroyBox_sign() {
    destroyUnlessSpared([](GamePiece& piece) { piece.destroy_sign(); }, false);
}

void Board::destroyBoxHorizontal() {
    destroyUnlessSpared([](GamePiece& piece) { piece.destroy(); }, true);
}

void Board::forceDestroyBox() {
    if (isFilled() && !piece_->markedForDestroy && !fireAndKeep()) destroyMarked();
}

void Board::destroyMarked() {
    piece_->markedForDestroy = false;
    piece_->destroy();
    isFalling = false;
    panelHit();
}

void Board::convertToSpecial(PieceDefinition& pd) {
    convertToSpecial(pd, piece_->slotNum);
}

void Board::convertToSpecial(PieceDefinition& pd, int newSlotNum) {
    if (isFilled()) this->pd()->performPower(arrayRef);
    // Not the waiting form, which only cells that a match uses up get: a balloon made into a special pays nothing.
    piece_->destroy();
    piece_->slotNum = newSlotNum;
    piece_->specialMe(pd);
}

}  // namespace crumb
