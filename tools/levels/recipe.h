// A level as its designer writes it: a few settings and one drawing. docs/levels.md describes the form.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board_engine/board_types.h"
#include "level_rules/level_file.h"

namespace crumb {

/// The colour letters of a recipe, by colour slot.
constexpr std::string_view kColourLetters = "bygrnptk";

/// How often each colour slot comes, relative to the others.
using ColourShares = std::array<int, kColourSlots>;

struct DrawnLayer {
    PanelKind kind;
    int strength;
};

struct DrawnCell {
    PieceKind piece = PieceKind::Normal;
    std::optional<int> colour;
    std::optional<int> mix;  ///< The number of the recipe's mix that its colour is drawn from.
    bool startsEmpty = false;
    std::vector<DrawnLayer> layers;  ///< Bottom first; none for a plain cell.
    int skin = 0;
    bool wallLeft = false;
    bool wallBelow = false;
    bool treasureExit = false;
    bool climberGoal = false;

    PanelKind top() const { return layers.empty() ? PanelKind::Basic : layers.back().kind; }
    bool has(PanelKind kind) const;
    bool isHole() const { return has(PanelKind::Empty) || has(PanelKind::EmptyNoFalling); }
    bool holdsPiece() const;
    /// Whether a piece can ever rest here, once whatever covers the cell has been cleared.
    bool isPlayable() const;
};

struct DrawnRow {
    int line = 0;
    std::vector<DrawnCell> cells;
    int conveyor = 0;  ///< 1 moving right, -1 moving left.
};

/// A goal as the play popup shows it.
struct Goal {
    int icon;
    int count;
};

struct Recipe {
    std::string file;
    int line = 0;

    int number = 0;
    bool hexagons = false;
    bool weaponTitle = false;
    ColourShares colours{};
    std::optional<ColourShares> startColours;
    std::array<std::optional<ColourShares>, 10> mixes;
    std::vector<Goal> goals;
    LevelTarget target;
    std::vector<DrawnRow> rows;  ///< From the top.

    int width() const { return static_cast<int>(rows.front().cells.size()); }
    int height() const { return static_cast<int>(rows.size()); }

    // A ring of filler goes round the drawing, so in the game its bottom left cell is (1, 1).
    bool contains(int x, int y) const { return x >= 1 && x <= width() && y >= 1 && y <= height(); }
    const DrawnRow& row(int y) const { return rows[height() - y]; }
    const DrawnCell& at(int x, int y) const { return row(y).cells[x - 1]; }
    DrawnCell& at(int x, int y) { return rows[height() - y].cells[x - 1]; }
    /// Column by column from the left, each from the bottom: the order in which the game scans a board.
    std::vector<GoalCell> places() const;
};

/// What is wrong with a recipe. On its way out it is given its place, to read "FILE:LINE: reason".
class RecipeError : public std::runtime_error {
public:
    explicit RecipeError(const std::string& reason, int line = 0) : std::runtime_error(reason), line_(line) {}

    /// `fallbackLine` is used when the reason names no line of its own.
    RecipeError in(std::string_view file, int fallbackLine) const;

private:
    int line_;
};

/// Every recipe of one file, complete and checked. Throws at the first bad one.
std::vector<Recipe> parseRecipes(std::string_view text, const std::string& file);

}  // namespace crumb
