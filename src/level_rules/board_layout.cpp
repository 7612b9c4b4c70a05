/*
 * Lays a level's lists over the board that the controller already holds. `setupGamePanels` goes
 * first: it puts panels on each cell, empties the listed cells and then sets the walls.
 * `setupGamePieces` follows with kinds and colours and hands over to `postPrestartMatch`. Kind
 * numbers in the lists are indices into the controller's catalogues, and the lists themselves are
 * read by cell or edge index, so their order has to match `LevelInfo`.
 */
#include "level_rules/board_layout.h"

#include "board_engine/chance.h"
#include "board_engine/game_manager.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

constexpr int kColourOffsets = 9;

}  // namespace

LevelInfo BoardLayout::info() const {
    return {currentLevel, gm->boardWidth, gm->boardHeight, gm->NumOfActiveType, gm->isRandomtype, gm->typeWeight};
}

PanelDefinition& BoardLayout::panelScripts(int index) const {
    return *gm->panelTypes[index];
}

PieceDefinition& BoardLayout::pieceScripts(int index) const {
    return *gm->pieceTypes[index];
}

SubPanelDefinition& BoardLayout::subPanelScripts(int index) const {
    return *gm->subPanelTypes[index];
}

void BoardLayout::setupGamePanels() {
    if (randomOnStart) randomize();
    const LevelInfo board = info();
    // A list shorter than the board's height is ignored as a whole, so no row gets a conveyor.
    const bool hasRowList = std::ssize(conveyRowArray) >= board.boardHeight;
    for (int y = board.boardHeight - 1; y >= 0; --y) {
        const int conveyor = hasRowList ? conveyRowArray[board.rowIndex(y)] : 0;
        for (int x = 0; x < board.boardWidth; ++x) {
            const int position = board.cellIndex(x, y);
            Board& cell = gm->iBoard({x, y});
            layPanels(cell, position, conveyor);
            if (!EmptyPieceArray.empty() && EmptyPieceArray[position]) cell.piece()->removePiece();
        }
    }
    setupGameSubPanels();
}

int BoardLayout::skinTagFor(int kind, int position) const {
    using enum PanelKind;
    const PanelKind layer = panelScripts(kind).kind;
    const bool tagged = layer == SnowMonster || layer == FlipSlate || layer == PortalAA || layer == PortalBB;
    return tagged ? snowPanelSkinArray[position] : 0;
}

void BoardLayout::layPanels(Board& cell, int position, int conveyor) {
    const auto tagOf = [&](int kind) { return conveyor == 0 ? skinTagFor(kind, position) : 0; };
    const auto push = [&](int kind, int strength) {
        cell.panel.addType(&panelScripts(kind), strength, false, false, tagOf(kind));
    };
    const int mainKind = panelArray[position];
    const bool onBelt = conveyor != 0 && panelScripts(mainKind).kind != PanelKind::Empty;
    // The enum value serves as a catalogue index, so `panelTypes` must keep the order of
    // `PanelKind`. The belt is pushed before the cell's own layers. Here 1 means right and any
    // other non-zero value left.
    if (onBelt) push(static_cast<int>(conveyor == 1 ? PanelKind::ConveyorRight : PanelKind::ConveyorLeft), 1);

    const MultiPanelArray& stack = multiPanelArray[position];
    // A non-empty stack replaces the single panel; the main kind then only decides whether a belt
    // is laid.
    if (!stack.panelArray.empty()) {
        for (size_t i = 0; i < stack.panelArray.size(); ++i) push(stack.panelArray[i], stack.pStrength[i]);
    } else if (onBelt) {
        push(mainKind, pStrength[position]);
    } else {
        cell.panel.setType(panelScripts(mainKind), pStrength[position], tagOf(mainKind));
    }
}

void BoardLayout::setupGameSubPanels() {
    const LevelInfo board = info();
    // The bounds are inclusive because edges outnumber cells by one each way: 9 columns have 10
    // edges across.
    for (int y = 0; y <= board.boardHeight; ++y) {
        for (int x = 0; x <= board.boardWidth; ++x) {
            const int edge = board.edgeIndex(x, y);
            gm->subPanelV(x, y).setType(subPanelScripts(subPanelTBArray[edge]), spTBStrength[edge]);
            gm->subPanelH(x, y).setType(subPanelScripts(subPanelLRArray[edge]), spLRStrength[edge]);
            if (gm->isHexagon()) {
                gm->subPanelH(x, y, 1).setType(subPanelScripts(subPanelLRAltArray[edge]), spLRAltStrength[edge]);
            }
        }
    }
}

void BoardLayout::setupGamePieces() {
    const LevelInfo board = info();
    const int offset = gm->isRandomColor ? playRandom().range(0, kColourOffsets) : 0;
    isManual_.assign(gm->board.size(), false);
    for (int y = board.boardHeight - 1; y >= 0; --y) {
        for (int x = 0; x < board.boardWidth; ++x) {
            const int position = board.cellIndex(x, y);
            Board& cell = gm->iBoard({x, y});
            if (pieceArray[position] != 0) cell.setSpecialPiece(pieceScripts(pieceArray[position]));
            isManual_[position] = colourPiece(cell, position, offset);
        }
    }
    // Needs `isManual_` complete, as it marks the pieces whose colour must stay.
    postPrestartMatch();
}

bool BoardLayout::colourPiece(Board& cell, int position, int offset) const {
    if (!cell.isFilled() || cell.pd()->isSpecial) return false;
    int& slot = cell.piece()->slotNum;
    if (colorArray[position] != 0) {
        // Colours count from 1 in the list and slots from 0. One offset serves the whole board, so
        // equal numbers stay equal: with offset 3 and 5 active colours, 4 becomes (3 + 4 - 1) % 5
        // = 1.
        slot = (offset + colorArray[position] - 1) % gm->NumOfActiveType;
        return true;
    }
    const WeightedLayout& own = colorWeight[position];
    // If nothing can be drawn, the piece keeps its slot, yet it still counts as decided by the
    // layout.
    if (own.useWeights) slot = drawWeighted(own.weights, sumOfWeights(own.weights, gm->NumOfActiveType)).value_or(slot);
    return own.useWeights;
}

}  // namespace crumb
