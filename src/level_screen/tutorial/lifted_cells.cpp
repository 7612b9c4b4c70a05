/*
 * Splits the board into bright and dimmed cells by sorting order alone. A cell is lifted if the
 * step lists it or a special rule for the level picks it. Each call sets every cell afresh, so
 * pieces that have moved since the last one get the order of the cell they are in now.
 */
#include "level_screen/tutorial/lifted_cells.h"

#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "player_data/guidedata.h"

namespace crumb {
namespace {

constexpr int kHeartCakeLevel = 7;
constexpr int kLollipopLevel = 27;
constexpr int kSilverCoinLevel = 236;
constexpr int kSnowmanLevel = 237;

/// Three steps also lift whatever fits a rule, on tiled cells only: the filler round the board carries its frame,
/// which stays dim.
bool liftedByRule(Board& cell) {
    if (!cell.panel.defaultPanel) return false;
    const int level = Guidedata::current_level + 1;
    // Counted from 0, unlike `level` above, so step 1 is the second one.
    const int step = Guidedata::current_guide_level;
    if (level == kHeartCakeLevel && step == 1) {
        const PieceRef& reference = gm().iBoard({5, 5}).piece();
        return !cell.piece()->thisPiece ||
               (cell.pd() == reference->pd() && cell.piece()->slotNum == reference->slotNum);
    }
    if (level == kLollipopLevel && step == 0) return cell.arrayRef.y <= 4;
    return level == kSilverCoinLevel && step == 0 && cell.holds(PieceKind::SilverCoin);
}

bool isLifted(const GuideStep& step, Board& cell) {
    return std::ranges::count(step.lifted, GuideCell{cell.arrayRef.x, cell.arrayRef.y}) > 0 || liftedByRule(cell);
}

void setOrder(Board& cell, int order) {
    const BoardPanel& panel = cell.panel;
    // Piece and panels move together, or the dim layer would come between parts of one cell; parts
    // that are absent are passed over.
    for (Node* object :
         {cell.piece()->thisPiece.get(), panel.defaultPanel.get(), panel.backPanel(), panel.frontPanel()}) {
        if (object) object->sortingOrder = order;
    }
}

}  // namespace

void resetBoardSortLayer(const GuideStep* step, int order) {
    bool coverLifted = false;
    for (Board* cell : gm().board) {
        const bool lifted = step && isLifted(*step, *cell);
        setOrder(*cell, lifted ? order : 0);
        coverLifted |= lifted && cell->panel.frontPanel();
    }
    // The snowman's object is not among the cells' own, so it is ordered apart: one lifted cell
    // with a front panel is enough to raise it.
    const auto& snowmen = wc().snowMonsterObjectList;
    if (Guidedata::current_level + 1 == kSnowmanLevel && !snowmen.empty() && snowmen.front()) {
        snowmen.front()->sortingOrder = coverLifted ? order : 0;
    }
}

}  // namespace crumb
