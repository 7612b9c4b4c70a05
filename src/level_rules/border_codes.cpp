// Which piece of the board's border a filler cell shows, by the board cells around it.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/board_layout.h"

namespace crumb {
namespace {

// Gives every filler cell a code that depends on which of its eight neighbours are board cells.
// `BuQuanQita` walks the grid, `isFiller` picks the cells, and `ChangeStrength` gathers the
// neighbours into a bit mask that `borderCode` looks up in an ordered rule table. Only strengths
// are written, never panel kinds, so the order in which cells are visited does not matter.
constexpr int kFiller = static_cast<int>(PanelKind::Empty);

// One bit for each neighbour, so that any set of them fits in one number: board cells above and to
// the left give N | W = 2 + 8 = 10.
constexpr unsigned NW = 1, N = 2, NE = 4, W = 8, E = 16, SW = 32, S = 64, SE = 128;

struct Side {
    unsigned bit;
    int down;
    int right;
};

constexpr std::array<Side, 8> kSides{
    {{NW, -1, -1}, {N, -1, 0}, {NE, -1, 1}, {W, 0, -1}, {E, 0, 1}, {SW, 1, -1}, {S, 1, 0}, {SE, 1, 1}}};

// Neighbours named in neither mask do not matter. Code 29 needs E, N and SW, forbids W and S, and
// ignores the other three.
struct BorderRule {
    int code;
    unsigned board;       ///< These neighbours are board cells,
    unsigned filler = 0;  ///< and these are not.
};

/// The first rule that holds gives the code.
// clang-format off
constexpr std::array<BorderRule, 41> kRules{{
    {2, W | N | E | S},      {4, W | N | S},          {5, E | N | S},          {6, W | N | E | SW | SE},
    {29, E | N | SW, W | S}, {30, NE | W | S, E | N}, {31, E | NW | S, W | N}, {32, W | N | SE, S | E},
    {3, W | E | S},          {41, SW | N | SE, S},    {44, NW | NE | S, N},    {6, W | N | E},
    {42, E | NW | SW, W},    {43, NE | W | SE, E},
    {15, S | W},             {16, E | S},             {17, W | N},             {18, E | N},
    {23, W | E},             {24, S | N},
    {25, W | SE},            {26, E | SW},            {27, NE | W},            {28, E | NW},
    {34, SW | N},            {36, NE | S},            {38, N | SE},            {40, S | NW},
    {19, NE | SE, E},        {20, NW | SW, W},        {21, NW | NE, N},        {22, SW | SE, S},
    {7, N},                  {8, W},                  {9, E},                  {10, S},
    {11, NE},                {12, NW},                {13, SE},                {14, SW},
    {1, 0},
}};
// clang-format on

int borderCode(unsigned around) {
    const auto holds = [around](const BorderRule& rule) {
        return (around & rule.board) == rule.board && (around & rule.filler) == 0;
    };
    // The closing rule {1, 0} asks for nothing, so the search always finds one. For W | N, code 17
    // is met before the looser 7 and 8, which would hold too.
    return std::ranges::find_if(kRules, holds)->code;
}

}  // namespace

bool BoardLayout::isFiller(int position) const {
    return panelArray[position] == kFiller || std::ranges::count(multiPanelArray[position].panelArray, kFiller) > 0;
}

void BoardLayout::BuQuanQita() {
    for (int row = 0; row < gm->boardHeight; ++row) {
        for (int column = 0; column < gm->boardWidth; ++column) {
            if (isFiller(row * gm->boardWidth + column)) ChangeStrength(row, column);
        }
    }
}

// Here `x` is the row and `y` the column, the reverse of a `Cell`.
void BoardLayout::ChangeStrength(int x, int y) {
    unsigned around = 0;
    for (const Side side : kSides) {
        const int row = x + side.down;
        const int column = y + side.right;
        // The bounds test must come first: on a board 9 wide, column -1 of row 2 would give index
        // 17, the last cell of row 1. A neighbour off the board counts like filler.
        if (gm->contains({column, row}) && !isFiller(row * gm->boardWidth + column)) around |= side.bit;
    }
    const int position = x * gm->boardWidth + y;
    pStrength[position] = borderCode(around);
    MultiPanelArray& stack = multiPanelArray[position];
    for (size_t layer = 0; layer < stack.panelArray.size(); ++layer) {
        // Other layers in the stack keep their own strength.
        if (stack.panelArray[layer] == kFiller) stack.pStrength[layer] = pStrength[position];
    }
}

}  // namespace crumb
