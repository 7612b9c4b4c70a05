// Rearranging the pieces: the jar for a board without moves, the shuffle booster, and a fresh deal.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/stand_in.h"
#include "board_engine/zelt_relay.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

// The jar's timeline, from its start.
constexpr float kFlyInAt = 0.4F;
constexpr float kExchangeAt = 1.35F;
constexpr float kFlyOutAt = 3.03F;
constexpr float kEndAt = 4.5F;
constexpr float kFlightSecondsPerCell = 0.09F;

constexpr float kBoosterSlideSeconds = 0.5F;
constexpr float kBoosterSeconds = 0.55F;

using Pair = std::array<Board*, 2>;

bool holdsShuffledKind(const Board& cell) {
    return cell.isFilled() && cell.pd()->kind <= PieceKind::SpecialFive;
}

Board* drawExcept(std::vector<Board*> cells, const std::vector<Board*>& taken) {
    std::erase_if(cells, [&taken](Board* cell) { return std::ranges::find(taken, cell) != taken.end(); });
    return playRandom().pick(cells);
}

/// A third of the cells, each with a partner. A partner may be the first cell of its own pair or of a later one.
std::vector<Pair> drawPairs(const GameManager& gm, bool includeShaded) {
    std::vector<Board*> eligible;
    for (Board* cell : gm.board) {
        const bool plain = cell->panel.is(PanelKind::Basic) || (includeShaded && cell->panel.is(PanelKind::Shaded));
        if (plain && holdsShuffledKind(*cell)) eligible.push_back(cell);
    }
    std::vector<Board*> firsts;
    while (firsts.size() < eligible.size() / 3) firsts.push_back(drawExcept(eligible, firsts));

    std::vector<Pair> pairs;
    std::vector<Board*> taken;
    for (Board* first : firsts) {
        pairs.push_back({first, drawExcept(eligible, taken)});
        taken.insert(taken.end(), pairs.back().begin(), pairs.back().end());
    }
    return pairs;
}

/// The pieces stay where they are and trade their kinds and colours.
void exchangeContents(const Pair& pair, void (Board::*reset)(PieceDefinition&, int)) {
    const auto [first, second] = pair;
    if (!first->isFilled() || !second->isFilled()) return;
    PieceDefinition& kind = *first->pd();
    const int colour = first->piece()->slotNum;
    const int otherColour = second->piece()->slotNum;
    // Ketchup refuses to change, so a trade with it would only copy it.
    if (colour == kKetchupSlot || otherColour == kKetchupSlot) return;
    (first->*reset)(*second->pd(), otherColour);
    (second->*reset)(kind, colour);
}

/// Flies a double of the cell's piece, so that the piece itself can change meanwhile.
Routine flyDouble(const Board* cell, Vec3 from, Vec3 to, bool showPieceAtEnd, RunningEffect /*errand*/) {
    const PieceRef piece = cell->piece();
    if (!cell->isFilled() || !piece->thisPiece || cell->panel.isFaceDown()) co_return;
    piece->hide();
    Node& flying = ZeltUtils::spawn(ZeltUtils::piecePoolName, *piece->pd()->getSkin(piece->slotNum), gm().node());
    flying.touchable = false;
    makeLookAlike(flying, *piece->thisPiece);
    flying.setPosition(from);

    const int cellsAway = cell->arrayRef.x + gm().boardHeight - cell->arrayRef.y;
    const float duration = kFlightSecondsPerCell * static_cast<float>(cellsAway);
    moveTo(flying, to, duration).ease(Ease::InOutSine);
    co_await seconds(duration);
    ZeltUtils::release(ZeltUtils::piecePoolName, flying);
    // On a large board the last flights outlast the reshuffle, and the piece may have fallen or gone by now.
    if (showPieceAtEnd && piece->pd()) piece->show();
}

void flyAllPieces(bool outward, const RunningEffect& errand) {
    // Just behind the jar, and so in front of every layer of the board.
    const Vec3 jar = gm().Refreash->node().child("GuanZi").position() + Vec3{0, 0, 1};
    for (const Board* cell : gm().board) {
        const Vec3 place{Vec2{cell->position}, jar.z};
        gm().start(flyDouble(cell, outward ? jar : place, outward ? place : jar, outward, errand));
    }
}

void resetBoardRecover(const RunningEffect& errand) {
    sounds().resetBoardRecover.play();
    flyAllPieces(false, errand);
}

void resetBoardRefreash() {
    sounds().game_jarin.play();
    for (const Pair& pair : drawPairs(gm(), true)) {
        exchangeContents(pair, &Board::resetBoard);
        for (const Board* cell : pair) cell->piece()->hide();
    }
}

void resetBoardRelease(const RunningEffect& errand) {
    sounds().resetBoardRelease.play();
    flyAllPieces(true, errand);
}

}  // namespace

void GameManager::resetBoardAndPosition() {
    start(reshuffle());
}

Routine GameManager::reshuffle() {
    const RunningEffect errand{errands_};
    Refreash->showAnimation();
    co_await seconds(kFlyInAt);
    resetBoardRecover(errand);
    co_await seconds(kExchangeAt - kFlyInAt);
    resetBoardRefreash();
    co_await seconds(kFlyOutAt - kExchangeAt);
    resetBoardRelease(errand);
    co_await seconds(kEndAt - kFlyOutAt);
    resetBoardEnd();
}

void GameManager::resetBoardEnd() {
    settleCells();
    finishReset();
}

void GameManager::property_refreash() {
    start(property_resetboard());
}

Routine GameManager::property_resetboard() {
    const RunningEffect errand{errands_};
    const std::vector<Pair> pairs = drawPairs(*this, false);
    const auto slide = [](Board& from, const Board& to) {
        // Falling cells cannot be swapped while their pieces are away.
        from.isFalling = true;
        from.placePiece();
        if (const Ref<Node>& object = from.piece()->thisPiece) {
            from.piece()->slide = moveLocalTo(*object, to.localPos, kBoosterSlideSeconds);
        }
    };
    for (const auto& [first, second] : pairs) {
        slide(*first, *second);
        slide(*second, *first);
    }
    finishReset();

    co_await seconds(kBoosterSeconds);
    for (const Pair& pair : pairs) exchangeContents(pair, &Board::reset);
    settleCells();
}

void GameManager::refreash() {
    start(resetBoard());
}

Routine GameManager::resetBoard() {
    const RunningEffect errand{errands_};
    animScript->doAnim(animType::NOMOREMOVES, {0, 0});
    co_await seconds(noMoreMoveResetTime);
    for (Board* cell : board) cell->reset(pieceKind(PieceKind::Normal), ranType());
    finishReset();
}

/// The empty cells too: the bear's rock may have replaced a piece while its cell counted as falling.
void GameManager::settleCells() {
    for (Board* cell : board) {
        cell->placePiece();
        cell->isFalling = false;
        cell->isActive = true;
    }
    unsettle();
}

void GameManager::finishReset() {
    ZeltRelay::onComboEnd();
    turn_.release(InputHold::Reshuffle);
}

}  // namespace crumb
