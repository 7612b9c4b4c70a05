/*
 * Covers at most one more free cell with chocolate after a move, unless isDestroyChoc is set.
 * Without octopuses it grows from the shared list of chocolates; with them each octopus spreads
 * from its own list, and they are tried until one succeeds. Chocolate that gotHit takes off these
 * lists no longer spreads.
 */
#include "kinds/panels/chocolate_panel.h"

#include <numeric>

#include "board_engine/chance.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

void coverWithChocolate(Board& cell) {
    cell.panel.setType(cell.gm.panelKind(PanelKind::Chocolate), 1, 0);
    swellIn(cell.panel);
}

}  // namespace

Board* ChocolatePanel::freeCellBeside(std::vector<BoardPanel*>& candidates) {
    while (!candidates.empty()) {
        BoardPanel* chocolate = playRandom().pick(candidates);
        const std::vector<Board*> free = wc().freeNeighbours(*chocolate);
        if (!free.empty()) return playRandom().pick(free);
        std::erase(candidates, chocolate);
    }
    return nullptr;
}

Routine ChocolatePanel::afterMove() {
    co_await nextFrame();
    if (wc().isDestroyChoc) co_return;
    if (!wc().isOctopusPanelGame) {
        // A copy, because freeCellBeside drops hemmed-in chocolate from the list it is given, and
        // that chocolate may have a free neighbour again later.
        std::vector<BoardPanel*> candidates = chocolates;
        Board* target = freeCellBeside(candidates);
        if (target && isReachable(target->arrayRef)) coverWithChocolate(*target);
        co_return;
    }
    std::vector<size_t> untried(octopuses.size());
    std::iota(untried.begin(), untried.end(), 0);
    while (!untried.empty()) {
        if (spreadFrom(takeAny(untried))) co_return;
    }
}

// An octopus with chocolate listed goes on from that; one with none starts at the first free cell
// beside its body. False means nothing was covered, so afterMove tries the next.
bool ChocolatePanel::spreadFrom(size_t octopus) {
    const BoardPanel& body = *octopuses[octopus];
    if (body.isFaceDown()) return false;
    std::vector<BoardPanel*>& spread = spreadBy[octopus];
    Board* target = nullptr;
    if (!spread.empty()) {
        target = freeCellBeside(spread);
    } else if (const std::vector<Board*> free = wc().freeNeighbours(body); !free.empty()) {
        target = free.front();
    }
    if (!target || !isReachable(target->arrayRef)) return false;

    coverWithChocolate(*target);
    // onPanelCreate lists nothing in this mode, so gotHit and the next spread rely on this entry.
    spread.push_back(&target->panel);
    Node* figure = body.is(PanelKind::Octopus) ? body.frontPanel() : nullptr;
    if (auto* animator = figure ? figure->getInChildren<Animator>() : nullptr) animator->setTrigger("Shifa");
    return true;
}

}  // namespace crumb
