// What makes a level fit to be set up and shown. The game indexes by a checked level's numbers without further tests.
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "board_engine/board_types.h"
#include "level_rules/level_file_manager.h"
#include "level_rules/level_file_schema.h"

namespace crumb {
namespace {

constexpr int kLongestSide = 32;
constexpr int kTreasureKinds = 4;
constexpr int kGoalSlots = 6;
constexpr int kSnowMonsterCells = 4;
/// Leaves room to count on from it, up or down.
constexpr int kLargestAmount = 1'000'000'000;

// The reason is only formatted on failure, but its arguments are evaluated on every call, so they
// must be valid to compute even when the condition holds.
template <class... Arguments>
void require(bool holds, fmt::format_string<Arguments...> reason, Arguments&&... arguments) {
    if (!holds) throw LevelFileError(fmt::format(reason, std::forward<Arguments>(arguments)...));
}

void checkRange(std::string_view name, int value, int lowest, int highest) {
    require(lowest <= value && value <= highest, "{}: {} is outside {} to {}", name, value, lowest, highest);
}

// Has to come before any access by cell, edge or row, since the later checks index the lists
// without testing their length.
void checkCovers(std::string_view name, const auto& list, int needed) {
    require(std::ssize(list) >= needed, "{}: too short, {} entries where {} are needed", name, list.size(), needed);
}

void checkKinds(std::string_view name, std::span<const int> kinds, int catalogueSize) {
    for (const int kind : kinds) {
        require(0 <= kind && kind < catalogueSize, "{}: kind {} is outside the catalogue", name, kind);
    }
}

void checkStrengths(std::string_view name, std::span<const int> strengths) {
    for (const int strength : strengths) checkRange(name, strength, -kLargestAmount, kLargestAmount);
}

/// A list may be longer than the set it speaks of, as long as it asks for nothing that does not exist.
void checkUnusedFrom(std::string_view name, const auto& list, int count) {
    // With 4 treasure kinds, a list of 6 passes if entries 4 and 5 are 0. A list of 4 or fewer
    // never enters the loop.
    for (int i = count; i < std::ssize(list); ++i) {
        require(list[i] == 0, "{}: entry {} is used, but there are only {}", name, i, count);
    }
}

void checkWeights(std::string_view name, const std::vector<int>& weights) {
    checkCovers(name, weights, 1);
    // Summed in 64 bits because two weights of 2,000,000,000 each fit an int but their sum does
    // not. Negative weights are refused first, so none can hide an excessive total.
    std::int64_t total = 0;
    for (const int weight : weights) {
        require(weight >= 0, "{}: the weight {} is negative", name, weight);
        total += weight;
    }
    require(total < std::numeric_limits<int>::max(), "{}: the weights are too large to add up", name);
    checkUnusedFrom(name, weights, kColourSlots);
}

void checkCells(const LevelLayout& layout, int cells) {
    checkCovers("pStrength", layout.pStrength, cells);
    checkCovers("panelArray", layout.panelArray, cells);
    checkCovers("pieceArray", layout.pieceArray, cells);
    checkCovers("colorArray", layout.colorArray, cells);
    checkCovers("multiPanelArray", layout.multiPanelArray, cells);
    checkCovers("colorWeightString", layout.colorWeight, cells);
    checkCovers("emptyPieceString", layout.EmptyPieceArray, cells);
    checkCovers("snowMonsterSkinString", layout.snowPanelSkinArray, cells);
    // Only the board's own cells are tested for their kind, since entries after the last cell mean
    // nothing. Taking the first part of a list is valid only because the lengths were checked
    // above.
    checkKinds("panelArray", std::span(layout.panelArray).first(cells), kPanelKindCount);
    checkKinds("pieceArray", std::span(layout.pieceArray).first(cells), kPieceKindCount);
    checkStrengths("pStrength", layout.pStrength);
    for (int cell = 0; cell < cells; ++cell) {
        const MultiPanelArray& stack = layout.multiPanelArray[cell];
        checkKinds("multiPanelArray", stack.panelArray, kPanelKindCount);
        // Layers and strengths are matched by position, and strengthsOf later reads both lists
        // with one index.
        require(stack.panelArray.size() == stack.pStrength.size(), "multiPanelArray: a layer has no strength");
        checkStrengths("multiPanelArray", stack.pStrength);
        checkRange("colorArray", layout.colorArray[cell], 0, kColourSlots + 1);
        // Weights that are switched off are not looked at, so they may be empty or hold anything.
        if (layout.colorWeight[cell].useWeights) checkWeights("colorWeightString", layout.colorWeight[cell].weights);
    }
}

// Unlike cell lists, wall lists must fit exactly: a board of 8 by 8 has 9 * 9 = 81 edges, so 80
// and 82 entries both fail. The first test catches the short list, so the second can only fail on
// a long one.
void checkWalls(std::string_view name, const std::vector<int>& kinds, const std::vector<int>& strengths, int edges) {
    for (const std::vector<int>* list : {&kinds, &strengths}) {
        checkCovers(name, *list, edges);
        require(std::ssize(*list) == edges, "{}: too long, {} entries for {} edges", name, list->size(), edges);
    }
    checkKinds(name, kinds, kWallKindCount);
    checkStrengths(name, strengths);
}

/// The strengths of the layers of one kind that the set-up will lay on a cell.
std::vector<int> strengthsOf(PanelKind kind, const LevelFile& level, int x, int y) {
    const int cell = level.info.cellIndex(x, y);
    // A copy, because a cell without layers is given a stack of one here, made of its main kind
    // and strength. Callers then need not tell the two forms apart. An empty result means the cell
    // has no layer of that kind.
    MultiPanelArray stack = level.layout.multiPanelArray[cell];
    if (stack.panelArray.empty()) stack = {{level.layout.panelArray[cell]}, {level.layout.pStrength[cell]}};
    std::vector<int> strengths;
    for (size_t layer = 0; layer < stack.panelArray.size(); ++layer) {
        if (stack.panelArray[layer] == static_cast<int>(kind)) strengths.push_back(stack.pStrength[layer]);
    }
    return strengths;
}

/// What rides a conveyor slides out over one end of its row and in over the other, so both must be filler.
void checkConveyors(const LevelFile& level) {
    // Runs after the cell checks, as it looks into the layers at the row ends. Rows are counted
    // from the bottom here and turned into list positions by rowIndex.
    const std::vector<int>& rows = level.layout.conveyRowArray;
    checkCovers("conveyRowString", rows, level.info.boardHeight);
    checkUnusedFrom("conveyRowString", rows, level.info.boardHeight);
    for (int y = 0; y < level.info.boardHeight; ++y) {
        const int direction = rows[level.info.rowIndex(y)];
        checkRange("conveyRowString", direction, -1, 1);
        if (direction == 0) continue;
        // One filler layer anywhere in the cell's stack is enough. On a board one cell wide both
        // ends are the same cell, which is simply tested twice.
        for (const int x : {0, level.info.boardWidth - 1}) {
            require(!strengthsOf(PanelKind::Empty, level, x, y).empty(),
                    "the conveyor in row {} needs filler at both ends", y);
        }
    }
}

/// A snow layer's strength is the number of its monster, and monsters are numbered in the order the set-up meets them.
void checkSnowMonsters(const LevelFile& level) {
    // Holds the number of layers found per monster, so its size is also the next free number.
    // Meeting 0, 0, 1, 0 is fine; meeting 0 and then 2 fails, because 1 was next.
    std::vector<int> cellsOf;
    // Column by column, and upwards within each. The order decides which numbers are accepted, so
    // it must stay the same as the order in which the set-up meets the cells.
    for (int x = 0; x < level.info.boardWidth; ++x) {
        for (int y = 0; y < level.info.boardHeight; ++y) {
            for (const int id : strengthsOf(PanelKind::SnowMonster, level, x, y)) {
                require(0 <= id && id <= std::ssize(cellsOf),
                        "the snow monster at {},{} is numbered {}, but the next number is {}", x, y, id,
                        cellsOf.size());
                // A new number gets its counter before the line below adds to it.
                if (id == std::ssize(cellsOf)) cellsOf.push_back(0);
                ++cellsOf[id];
            }
        }
    }
    for (size_t id = 0; id < cellsOf.size(); ++id) {
        require(cellsOf[id] >= kSnowMonsterCells, "snow monster {} covers {} cells, fewer than {}", id, cellsOf[id],
                kSnowMonsterCells);
    }
}

/// A single colour makes a line of every refill, and a board of lines never settles.
void checkColours(const LevelFile& level) {
    // The weight list may be shorter than the number of colours in play, and a colour without a
    // weight cannot drop in. Taking the smaller of the two also keeps the loop inside the list.
    const int active = std::min<int>(level.info.NumOfActiveType, std::ssize(level.normalPiece));
    int inPlay = 0;
    for (int slot = 0; slot < active; ++slot) inPlay += level.normalPiece[slot] > 0 ? 1 : 0;
    require(inPlay >= 2, "normalPiece: {} of the {} colours in play can drop in, but a board needs two", inPlay,
            level.info.NumOfActiveType);
    // New pieces never come in a colour that is out of play or weighs nothing, so a goal of it could not be met.
    const LevelTarget& target = level.target;
    if (!target.isGetTypesGame) return;
    for (int slot = 0; slot < std::ssize(target.numToGet); ++slot) {
        // Ketchup is what matched tomatoes leave behind.
        const int source = slot == kKetchupSlot ? kTomatoSlot : slot;
        // The slot is compared first, so a goal list longer than the weight list never reads past
        // its end.
        const bool dropsIn = source < active && level.normalPiece[source] > 0;
        require(dropsIn || target.numToGet[slot] == 0, "numToGet: colour {} is wanted, but none of it drops in", slot);
    }
}

// Goal cells are board coordinates, from 0 to one less than the width or height. An empty list
// passes.
void checkGoalCells(std::string_view name, const std::vector<GoalCell>& cells, const LevelInfo& board) {
    for (const auto [x, y] : cells) {
        require(0 <= x && x < board.boardWidth && 0 <= y && y < board.boardHeight, "{}: {},{} is off the board", name,
                x, y);
    }
}

// A goal with a list takes a slot for each entry above 0, a single goal takes one for its switch.
// Three colours wanted, a boss and chocolate make 3 + 1 + 1 = 5.
int goalSlots(const LevelTarget& t) {
    const auto wanted = [](bool enabled, const std::vector<int>& counts) {
        return enabled ? std::ranges::count_if(counts, [](int count) { return count > 0; }) : 0;
    };
    const auto singleGoals = {t.isRandomMonsterGame, t.isClearShadedGame,    t.isBossGame,
                              t.isLollipopGame,      t.isChristmasTreeGame,  t.isColorJellyGame,
                              t.isCollectSpecialHV,  t.isCollectSpecialBoom, t.isCollectSpecialRainbow,
                              t.isCollectSilverCoin, t.isCollectChocolate};
    return static_cast<int>(wanted(t.isGetTypesGame, t.numToGet) + wanted(t.isTreasureGame, t.spawnTreasuerType) +
                            wanted(t.isUpMonsterGame, t.upMonsterCollected) + std::ranges::count(singleGoals, true));
}

/// Limits, goals and chances. The game shows them as they are, and adds moves and seconds to them.
struct AmountCheck {
    static constexpr bool kWrites = false;

    template <class Field>
    void operator()(const char* name, const Field& field) const {
        // A list of numbers is checked entry by entry through this same operator. Fields of other
        // types, such as switches and goal cells, pass through without a test.
        if constexpr (std::same_as<Field, std::vector<int>>) {
            for (const int entry : field) (*this)(name, entry);
        } else if constexpr (std::same_as<Field, int> || std::same_as<Field, float>) {
            // A float that is not a number fails the comparison and is refused too. The braces
            // accept the limit as a float only because it converts exactly; a limit that a float
            // cannot hold would not compile.
            require(0 <= field && field <= Field{kLargestAmount}, "{}: {} is outside 0 to {}", name, field,
                    kLargestAmount);
        }
    }
    static bool has(const char* /*name*/) { return true; }
    static bool group(const char* /*name*/, bool flag) { return flag; }
};

void checkGoals(const LevelTarget& target, const LevelInfo& board) {
    visitLevelTarget(AmountCheck{}, target);
    // The lists of a group are examined only while its switch is on, so leftovers in a disabled
    // goal do not spoil a level.
    if (target.isGetTypesGame) {
        checkCovers("numToGet", target.numToGet, board.NumOfActiveType);
        checkUnusedFrom("numToGet", target.numToGet, kColourSlots);
    }
    if (target.isTreasureGame) {
        checkUnusedFrom("spawnTreasuerType", target.spawnTreasuerType, kTreasureKinds);
        checkGoalCells("treasureGoal", target.treasureGoal, board);
    }
    if (target.isUpMonsterGame) {
        checkUnusedFrom("numOfupMonster", target.numOfupMonster, kEverydayColours);
        checkUnusedFrom("upMonsterCollected", target.upMonsterCollected, kEverydayColours);
        checkGoalCells("upMonsterGoal", target.upMonsterGoal, board);
    }
    const int slots = goalSlots(target);
    require(slots <= kGoalSlots, "{} goal slots are needed, but the screen has {}", slots, kGoalSlots);
}

}  // namespace

// Needs only the board's numbers, so it can run before there are any lists. Once it has passed,
// the cell and edge counts are positive and small: at most 32 * 32 = 1024 cells and 33 * 33 = 1089
// edges.
void LevelMapManager::checkBoard(const LevelInfo& info) {
    checkRange("Width", info.boardWidth, 1, kLongestSide);
    checkRange("Height", info.boardHeight, 1, kLongestSide);
    checkRange("NumOfActiveType", info.NumOfActiveType, 1, kColourSlots);
    if (info.isRandomtype) checkWeights("typeWeight", info.typeWeight);
}

// Returns quietly or throws at the first rule that is broken. The order matters: the board's size
// comes first because all lengths derive from it, and the cells come before conveyors and snow
// monsters, which index the cell lists and their layers without testing them again.
void LevelMapManager::check(const LevelFile& level) {
    const LevelLayout& layout = level.layout;
    checkBoard(level.info);
    checkWeights("normalPiece", level.normalPiece);
    checkColours(level);
    checkCells(layout, level.info.cellCount());
    checkWalls("subPanelTBString", layout.subPanelTBArray, layout.spTBStrength, level.info.edgeCount());
    checkWalls("subPanelLRString", layout.subPanelLRArray, layout.spLRStrength, level.info.edgeCount());
    checkConveyors(level);
    checkSnowMonsters(level);
    checkGoals(level.target, level.info);
}

}  // namespace crumb
