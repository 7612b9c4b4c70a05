// From the player's request to a counted move.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/lines.h"
#include "board_engine/zelt_relay.h"
#include "player_data/commondata.h"
#include "player_data/guide_type_data.h"
#include "player_data/guidedata.h"

namespace crumb {
namespace {

constexpr float kAfterRevertSeconds = 0.3F;
/// World units towards the camera: in front of the other pieces, still behind the layers drawn over pieces.
constexpr float kDraggedNearer = 1;

/// While the two slide, there and back, the piece under the finger passes over its partner.
class DraggedOnTop {
public:
    explicit DraggedOnTop(PieceRef piece) : piece_(std::move(piece)) { nudge(-kDraggedNearer); }
    ~DraggedOnTop() { nudge(kDraggedNearer); }
    DraggedOnTop(const DraggedOnTop&) = delete;
    DraggedOnTop& operator=(const DraggedOnTop&) = delete;

private:
    void nudge(float z) const {
        if (Node* object = piece_->thisPiece.get()) object->localPosition.z += z;
    }
    PieceRef piece_;
};

/// While a tutorial runs only its step's swap goes through.
bool passesTutorial(Cell pos, Cell partner) {
    if (!Guidedata::guide_state) return true;
    const GuideStep* step = GuideTypeData::step(Guidedata::current_level, Guidedata::current_guide_level);
    if (Guidedata::guide_state_waiting || !step || !step->swap) return false;
    const Cell a{step->swap->a.x, step->swap->a.y};
    const Cell b{step->swap->b.x, step->swap->b.y};
    return (pos == a && partner == b) || (pos == b && partner == a);
}

/// Asked while the cell still counts as falling.
bool arrivesInLine(Board& cell) {
    return takesLinePiece(cell) && findCompletedAxis(cell, cell.piece()->slotNum);
}

void comeToRest(Board& a, Board& b) {
    a.isFalling = b.isFalling = false;
    a.isActive = b.isActive = true;
}

}  // namespace

void GameManager::clearSelection() {
    if (DianjiTishikuang) DianjiTishikuang->setActive(false);
    Commondata::PieceX = Commondata::PieceY = -1;
}

bool GameManager::isOpenForSwaps() const {
    return canMove() && (checkedPossibleMove() || !moveOnlyAfterSettle);
}

// A second pair may slide while the first is played out, but not past the move limit: the last allowed move may
// still be on its way when the next one starts.
bool GameManager::mayCountMove() const {
    const TurnPhase now = phase();
    return now != TurnPhase::Waiting && now != TurnPhase::Over && !rules->isOutOfMoves();
}

bool GameManager::canExchange(Board& from, Board& to) {
    const auto isLoose = [](Board& cell) {
        return cell.isFilled() && !cell.isFalling && cell.panel.isSwitchable() && cell.piece()->acceptsInput();
    };
    SubBoardPanel* edge = from.getSubPanelBetween(&to);
    return edge && edge->isSwitchable() && isLoose(from) && isLoose(to);
}

bool GameManager::offerCombination(Board& dragged, Board& partner, bool execute) {
    const Cell posA = dragged.arrayRef;
    const Cell posB = partner.arrayRef;
    // Copies: an accepted combination exchanges the cells' pieces.
    const PieceRef a = dragged.piece();
    const PieceRef b = partner.piece();
    PieceDefinition& kindA = *a->pd();
    PieceDefinition& kindB = *b->pd();
    return kindA.powerMatched(posA, posB, execute, kindA, kindB) ||
           kindB.powerMatched(posA, posB, execute, kindB, kindA) || kindA.powerMatched(posA, posB, execute, a, b) ||
           kindB.powerMatched(posA, posB, execute, b, a);
}

void GameManager::draggedFromHere(Cell pos, Cell partner) {
    clearSelection();
    if (!isOpenForSwaps() || !passesTutorial(pos, partner)) return;
    Board& from = iBoard(pos);
    Board* to = findBoard(partner);
    if (!to || !canExchange(from, *to)) return;
    // Only a swap that counts as a move completes a tutorial's step; one that cannot be made, or goes back, leaves
    // its next button.
    if (mayCountMove() && offerCombination(from, *to, true)) {
        if (Guidedata::guide_state) Guidedata::guide_state_wait = true;
        playerMadeAMove();
    } else {
        start(switchPositions(&from, to));
        clearSuggestList();
    }
}

void GameManager::ForceDraggedFromHere(Cell pos, Cell partner) {
    Board& from = iBoard(pos);
    Board* to = findBoard(partner);
    if (!isOpenForSwaps() || !to || !canExchange(from, *to)) return;
    if (offerCombination(from, *to, true) || !from.holds(PieceKind::MoveUpMonster)) return;
    start(forceMove(&from, to));
    clearSuggestList();
}

void GameManager::slideIntoEachOther(Board& a, Board& b) const {
    a.isFalling = b.isFalling = true;
    a.ignoreNotifyOnce = b.ignoreNotifyOnce = true;
    a.exchangePieces(b);
    a.applyTweening(gemSwitchSpeed);
    b.applyTweening(gemSwitchSpeed);
}

Routine GameManager::switchPositions(Board* a, Board* b) {
    audioScript->switchSoundFx.play();
    const DraggedOnTop onTop{a->piece()};
    turn_.beginSwap();
    slideIntoEachOther(*a, *b);
    co_await seconds(gemSwitchSpeed);
    turn_.endSwap();

    if ((arrivesInLine(*a) || arrivesInLine(*b)) && mayCountMove()) {
        if (Guidedata::guide_state) Guidedata::guide_state_wait = true;
        comeToRest(*a, *b);
        playerMadeAMove();
    } else {
        if (Guidedata::guide_state) Guidedata::guide_swap_undone = true;
        notifyBoardHasChanged();
        co_await revertMove(a, b);
    }
}

Routine GameManager::revertMove(Board* a, Board* b) {
    audioScript->badMoveSoundFx.play();
    turn_.beginSwapBack();
    slideIntoEachOther(*a, *b);
    co_await seconds(gemSwitchSpeed);

    comeToRest(*a, *b);
    turn_.endSwapBack();
    co_await seconds(kAfterRevertSeconds);
    unsettle();
}

Routine GameManager::forceMove(Board* a, Board* b) {
    slideIntoEachOther(*a, *b);
    co_await seconds(gemSwitchSpeed);
    comeToRest(*a, *b);
    notifyBoardHasChanged();
    unsettle();
}

void GameManager::playerMadeAMove() {
    if (movingResetsCombo) ZeltRelay::onComboEnd();
    turn_.countMove();
    ++moves;
    // Whoever waits for the search as the sign of a settled board must not be told about the board before the move.
    notifyBoardHasChanged();
    gum->updateMovedLable(std::max(0, rules->movesLeft()));
    rules->onMoveCounted();
    ZeltRelay::onPlayerMove();
    unsettle();
}

}  // namespace crumb
