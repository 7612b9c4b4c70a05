// The free cells, which chocolate, roaming monsters and flowers take over after a move.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"

namespace crumb {
namespace {

constexpr float kSwellInSeconds = 0.35F;
constexpr Vec3 kSwellsFrom{0.4F, 0.4F, 1};

Cell cellOf(const BoardPanel* panel) {
    return panel->master().arrayRef;
}

}  // namespace

void swellIn(const BoardPanel& panel) {
    Node* skin = panel.frontPanel() ? panel.frontPanel() : panel.backPanel();
    if (!skin) return;
    // The present scale is read before the skin shrinks, because it is what the tween must grow
    // back to.
    const Vec3 full = skin->localScale;
    skin->localScale = full * kSwellsFrom;
    scaleTo(*skin, full, kSwellInSeconds).ease(Ease::OutBack);
}

// Tests for index 0 alone; whether the cell exists on the board is for `findBoard` to tell.
bool isReachable(Cell cell) {
    return cell.x != 0 && cell.y != 0;
}

bool WinningConditions::canSpawPanel(Cell cell) const {
    const Board* board = gm->findBoard(cell);
    // One layer of another kind is enough to make the cell count as taken.
    const auto isPlain = [](const PanelInfo& layer) { return layer.pnd->kind == PanelKind::Basic; };
    return board && board->holds(PieceKind::Normal) && std::ranges::all_of(board->panel.pi, isPlain);
}

std::vector<Board*> WinningConditions::freeNeighbours(const BoardPanel& panel) const {
    const auto [x, y] = cellOf(&panel);
    std::vector<Board*> free;
    // `canSpawPanel` turns down a cell that `findBoard` does not know, so `iBoard` is asked only
    // for cells that exist, even when the layer lies at the board's edge.
    for (const Cell cell : {Cell{x, y + 1}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x - 1, y}}) {
        if (canSpawPanel(cell)) free.push_back(&gm->iBoard(cell));
    }
    return free;
}

}  // namespace crumb
