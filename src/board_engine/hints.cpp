// The search for a possible move, and the hint that shows one.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/lines.h"
#include "board_engine/zelt_relay.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

using enum BoardDirection;

/// The order in which a piece's moves are tried.
constexpr std::array kMoves{Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight};

struct PossibleMove {
    Board* partner = nullptr;
    const Axis* line = nullptr;  // null for a combination
};

bool specialToPosition(Board& neighbour, Board& origin) {
    return GameManager::canExchange(origin, neighbour) && GameManager::offerCombination(origin, neighbour, false);
}

Board* findCombinationPartner(Board& cell) {
    if (cell.holds(PieceKind::Normal)) return nullptr;
    for (Board* neighbour : cell.allNeighbourBoards) {
        if (specialToPosition(*neighbour, cell)) return neighbour;
    }
    return nullptr;
}

/// The line that a piece of `colour` makes by moving into `landing`. The cell it leaves takes no part.
const Axis* checkThisPosition(Board& landing, int colour, BoardDirection move) {
    SubBoardPanel* crossed = landing.getSubPanelFrom(opposite(move));
    if (!crossed || !crossed->isSwitchable() || !takesLinePiece(landing)) return nullptr;
    return findCompletedAxis(landing, colour, opposite(move));
}

PossibleMove checkNeighbourMatch(Board& cell) {
    if (!cell.isFilled() || !cell.panel.isSwitchable()) return {};
    if (Board* partner = findCombinationPartner(cell)) return {partner};
    if (!takesLinePiece(cell)) return {};
    for (const BoardDirection move : kMoves) {
        Board* landing = cell.boardEnumToReference(move);
        const Axis* line = landing ? checkThisPosition(*landing, cell.piece()->slotNum, move) : nullptr;
        if (line) return {landing, line};
    }
    return {};
}

/// The cell that the picked piece is to trade places with. Null for a slanted line, whose hint marks one piece only,
/// and for a line of any piece but a plain one: other kinds show only the partners of their combinations.
Board* getPairedSuggestion(Board& picked) {
    if (!picked.holds(PieceKind::Normal)) return findCombinationPartner(picked);
    const auto [partner, line] = checkNeighbourMatch(picked);
    return line && (line->first == TopLeft || line->first == TopRight) ? nullptr : partner;
}

std::vector<Ref<Node>> getRealSuggestedPieces(Board& picked) {
    std::vector<Ref<Node>> objects{picked.piece()->thisPiece};
    const Board* partner = picked.gm.showPairedSuggestion ? getPairedSuggestion(picked) : nullptr;
    if (partner) objects.push_back(partner->piece()->thisPiece);
    return objects;
}

}  // namespace

void GameManager::notifyBoardHasChanged() {
    settle_.searched = false;
    hint_.stop();
    clearSuggestList();
}

void GameManager::clearSuggestList() {
    for (const Ref<Node>& marker : suggestObj) {
        if (marker) marker->destroy();
    }
    suggestObj.clear();
}

void GameManager::detectPossibleMoves() {
    if (settle_.searched || isCheckingPossibleMoves()) return;
    if (std::ranges::any_of(board, [](const Board* cell) { return cell->isActive || cell->isBusy(); })) return;
    settle_.searched = true;
    ZeltRelay::onBoardStabilize();
    if (gameState() == GameState::GameFinalizing) return;

    std::vector<Board*> suggestedBoards;
    std::ranges::copy_if(board, std::back_inserter(suggestedBoards),
                         [](Board* cell) { return checkNeighbourMatch(*cell).partner != nullptr; });
    // Chocolate or rocks can leave a board that no reshuffle will help, and the jar would shake for ever.
    constexpr int kMostReshuffles = 12;
    if (!suggestedBoards.empty()) {
        fruitlessReshuffles_ = 0;
        Board& pickedSuggestion = *playRandom().pick(suggestedBoards);
        realSuggestedPieces = getRealSuggestedPieces(pickedSuggestion);
        hint_ = start(suggestPiece());
    } else if (rules->isOutOfMoves()) {
        // A reshuffle could make lines that count after the last move. The move limit ends the level instead.
    } else if (fruitlessReshuffles_++ < kMostReshuffles) {
        settle_.searched = false;
        turn_.hold(InputHold::Reshuffle);
        resetBoardAndPosition();
    } else {
        rules->giveUpOnBoard();
    }
}

Routine GameManager::suggestPiece() {
    co_await seconds(suggestionTimer);
    if (gameState() != GameState::GameActive) co_return;
    for (const Ref<Node>& piece : realSuggestedPieces) {
        if (!piece || !piece->active()) {
            notifyBoardHasChanged();
            co_return;
        }
        if (Node* marker = gum->CreateSuggest()) {
            marker->setParent(*piece);
            marker->at(0, 0);
            suggestObj.emplace_back(marker);
        }
    }
}

}  // namespace crumb
