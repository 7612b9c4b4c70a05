#include "kinds/panels/flower_panel.h"

namespace crumb {
namespace {

/// A column without flowers of its own grows as if it had one in this row.
constexpr int kLowestFlowerRow = 1;

Cell cellOf(const BoardPanel* panel) {
    return panel->master().arrayRef;
}

void growFlower(Board& cell, int strength) {
    cell.panel.addType(&cell.gm.panelKind(PanelKind::Flower), 1);
    cell.panel.setStrength(strength);
    swellIn(cell.panel);
}

}  // namespace

Routine FlowerpotPanel::afterMove() {
    co_await nextFrame();
    if (flowers.empty()) {
        sprout();
    } else {
        for (const BoardPanel* pot : pots) growColumn(cellOf(pot).x);
    }
}

void FlowerpotPanel::sprout() {
    for (const BoardPanel* pot : pots) {
        const Cell above{cellOf(pot).x, cellOf(pot).y + 1};
        if (!wc().canSpawPanel(above)) return;
        growFlower(gm().iBoard(above), 1);
    }
}

int FlowerpotPanel::highestFlower(int x) const {
    int top = kLowestFlowerRow;
    for (const BoardPanel* flower : flowers) {
        if (cellOf(flower).x == x) top = std::max(top, cellOf(flower).y);
    }
    return top;
}

void FlowerpotPanel::growColumn(int x) {
    if (std::erase_if(cut, [x](const BoardPanel* stem) { return cellOf(stem).x == x; }) > 0) return;
    const int top = highestFlower(x);
    // The two strengths are two skins, which take turns up the stem.
    if (wc().canSpawPanel({x, top + 1})) {
        growFlower(gm().iBoard({x, top + 1}), gm().iBoard({x, top}).panel.durability() == 1 ? 2 : 1);
    }
}

}  // namespace crumb
