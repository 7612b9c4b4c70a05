// What takes over free cells after a move: chocolate; and what finds the free cells.
#include <algorithm>
#include <numeric>

#include "board_engine/chance.h"
#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

constexpr float kSwellInSeconds = 0.35F;
constexpr Vec3 kSwellsFrom{0.4F, 0.4F, 1};

void coverWithChocolate(Board& cell) {
    cell.panel.setType(cell.gm.panelKind(PanelKind::Chocolate), 1, 0);
    swellIn(cell.panel);
}

Cell cellOf(const BoardPanel* panel) {
    return panel->master().arrayRef;
}

}  // namespace

void swellIn(const BoardPanel& panel) {
    Node* skin = panel.frontPanel() ? panel.frontPanel() : panel.backPanel();
    if (!skin) return;
    const Vec3 full = skin->localScale;
    skin->localScale = full * kSwellsFrom;
    scaleTo(*skin, full, kSwellInSeconds).ease(Ease::OutBack);
}

bool isReachable(const Board* target) {
    return target && target->arrayRef.x != 0 && target->arrayRef.y != 0;
}

bool WinningConditions::canSpawPanel(Cell cell) const {
    const Board* board = gm->findBoard(cell);
    const auto isPlain = [](const PanelInfo& layer) { return layer.pnd->kind == PanelKind::Basic; };
    return board && board->holds(PieceKind::Normal) && std::ranges::all_of(board->panel.pi, isPlain);
}

std::vector<Board*> WinningConditions::freeNeighbours(const BoardPanel& panel) const {
    const auto [x, y] = cellOf(&panel);
    std::vector<Board*> free;
    for (const Cell cell : {Cell{x, y + 1}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x - 1, y}}) {
        if (canSpawPanel(cell)) free.push_back(&gm->iBoard(cell));
    }
    return free;
}

// Chocolates that turn out to be hemmed in leave the list.
Board* WinningConditions::CheckNewChocolateBoard(PanelList& tempList) const {
    while (!tempList.empty()) {
        BoardPanel* chocolate = playRandom().pick(tempList);
        const std::vector<Board*> free = freeNeighbours(*chocolate);
        if (!free.empty()) return playRandom().pick(free);
        std::erase(tempList, chocolate);
    }
    return nullptr;
}

Routine WinningConditions::SpawChocolate() {
    co_await nextFrame();
    if (isDestroyChoc) co_return;
    if (!isOctopusPanelGame) {
        PanelList candidates = chocolatePanelList;
        if (Board* target = CheckNewChocolateBoard(candidates); isReachable(target)) coverWithChocolate(*target);
        co_return;
    }
    std::vector<size_t> untried(octopusList.size());
    std::iota(untried.begin(), untried.end(), 0);
    while (!untried.empty()) {
        if (spreadFromOctopus(takeAny(untried))) co_return;
    }
}

bool WinningConditions::spreadFromOctopus(size_t octopus) {
    const BoardPanel& body = *octopusList[octopus];
    if (isFaceDown(body)) return false;
    PanelList& spread = octopusChocoList[octopus];
    Board* target = nullptr;
    if (!spread.empty()) {
        target = CheckNewChocolateBoard(spread);
    } else if (const std::vector<Board*> free = freeNeighbours(body); !free.empty()) {
        target = free.front();
    }
    if (!isReachable(target)) return false;

    coverWithChocolate(*target);
    spread.push_back(&target->panel);
    Node* figure = body.is(PanelKind::Octopus) ? body.frontPanel() : nullptr;
    if (auto* animator = figure ? figure->getInChildren<Animator>() : nullptr) animator->setTrigger("Shifa");
    return true;
}

}  // namespace crumb
