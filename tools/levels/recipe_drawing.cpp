/*
 * Turns the words of one drawn line into a `DrawnRow`. `parseDrawnRow` deals with walls and
 * conveyor arrows itself and hands each other word to a fresh `CellReader`, which eats the word
 * from the front: a `take` that succeeds shortens `rest_`, and one that fails leaves it as it was.
 * Whatever is left over at the end makes the cell a mistake.
 */
#include "levels/recipe_drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace crumb {
namespace {

struct PieceSign {
    std::string_view sign;
    PieceKind kind;
};

/// Follow a colour. In both tables a sign stands before the shorter signs that it begins with.
constexpr std::array kPowers{
    PieceSign{"-", PieceKind::Horizontal},    PieceSign{"|", PieceKind::Vertical},
    PieceSign{"*", PieceKind::Bomb},          PieceSign{"^", PieceKind::MoveUpMonster},
    PieceSign{"!", PieceKind::CountDownBoom}, PieceSign{"%", PieceKind::PopOff},
    PieceSign{"&", PieceKind::PopOn},         PieceSign{"c", PieceKind::Coni},
    PieceSign{"o", PieceKind::Balloon},       PieceSign{"?", PieceKind::CrystalBall},
};

constexpr std::array kColourless{
    PieceSign{"@@", PieceKind::SpecialSix}, PieceSign{"@", PieceKind::SpecialFive},
    PieceSign{"ll", PieceKind::Lollipop2},  PieceSign{"l", PieceKind::Lollipop},
    PieceSign{"x", PieceKind::Treasure},    PieceSign{"$", PieceKind::SilverCoin},
};

/// What may follow a layer's letter.
enum class Suffix { None, Strength, Skin, Colour };

// `most` is the highest digit that the letter accepts, and `strength` is what the layer gets when
// no digit follows: `S` alone gives 1, `S3` gives 3, and `K`, which takes no digit, gives 3.
struct LayerSign {
    char letter;
    PanelKind kind;
    Suffix suffix = Suffix::None;
    int most = 0;
    int strength = 1;
};

constexpr int kMostPortals = 9;
constexpr std::array kLayers{
    LayerSign{'#', PanelKind::Empty},
    LayerSign{'H', PanelKind::EmptyNoFalling},
    LayerSign{'X', PanelKind::Block},
    LayerSign{'S', PanelKind::Shaded, Suffix::Strength, 3},
    LayerSign{'R', PanelKind::Rock, Suffix::Strength, 3},
    LayerSign{'J', PanelKind::Jelly, Suffix::Strength, 3},
    LayerSign{'F', PanelKind::Frost, Suffix::Strength, 3},
    LayerSign{'L', PanelKind::Locked, Suffix::Strength, 3},
    LayerSign{'G', PanelKind::ColorJelly, Suffix::Colour},
    LayerSign{'T', PanelKind::ChristmasTree, Suffix::Strength, 3},
    LayerSign{.letter = 'K', .kind = PanelKind::Boss, .strength = 3},
    LayerSign{'C', PanelKind::Chocolate, Suffix::Strength, 3},
    LayerSign{'U', PanelKind::Flowerpot},
    LayerSign{'V', PanelKind::Flower, Suffix::Strength, 2},
    LayerSign{.letter = 'M', .kind = PanelKind::RandomMonster, .strength = 3},
    LayerSign{'N', PanelKind::SnowMonster, Suffix::Skin, 4},
    LayerSign{'Q', PanelKind::Octopus},
    LayerSign{'D', PanelKind::FlipSlate, Suffix::Skin, 1},
    LayerSign{'A', PanelKind::PortalA, Suffix::Strength, kMostPortals},
    LayerSign{'B', PanelKind::PortalB, Suffix::Strength, kMostPortals},
    LayerSign{'I', PanelKind::PortalAA, Suffix::Skin, kMostPortals},
    LayerSign{'O', PanelKind::PortalBB, Suffix::Skin, kMostPortals},
};

/// Reads one cell's word from left to right: a piece, its layers from the bottom up, then its marks.
class CellReader {
public:
    explicit CellReader(std::string_view word) : word_(word), rest_(word) {}

    // `b-R2_` gives the colour `b`, a horizontal power, a rock of strength 2 and a wall below.
    DrawnCell read() {
        const bool namesPiece = readPiece();
        while (readLayer() || readMark()) {
        }
        if (!rest_.empty()) fail(fmt::format("'{}' means nothing here", rest_));
        // Asked last, when all layers are in place. A word that opens with a layer's letter names
        // no piece and passes.
        if (namesPiece && !cell_.holdsPiece()) fail("this cell holds no piece");
        return cell_;
    }

private:
    [[noreturn]] void fail(std::string_view reason) const {
        throw RecipeError{fmt::format("cell '{}': {}", word_, reason)};
    }

    char next() const { return rest_.empty() ? '\0' : rest_.front(); }

    bool take(std::string_view sign) {
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    std::optional<int> takeDigit() {
        // `isdigit` is undefined for negative values, which a plain `char` may hold, hence the
        // cast.
        if (std::isdigit(static_cast<unsigned char>(next())) == 0) return std::nullopt;
        const int digit = next() - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    std::optional<int> takeColour() {
        const std::optional<int> slot = colourSlotOf(next());
        if (slot) rest_.remove_prefix(1);
        return slot;
    }

    bool takeKind(const auto& signs) {
        // The test itself eats the sign, and `find_if` stops at the first hit, so at most one is
        // taken. Were `@` listed before `@@`, the second `@` would be left over.
        const auto found = std::ranges::find_if(signs, [this](const PieceSign& piece) { return take(piece.sign); });
        if (found != signs.end()) cell_.piece = found->kind;
        return found != signs.end();
    }

    // Returns false, with nothing taken, when the word starts with no piece. Where no colour
    // stands, a digit is read as a mix, and `.` is a piece with neither. A power may follow these
    // three, but not `e` or a colourless piece.
    bool readPiece() {
        cell_.startsEmpty = take("e");
        if (cell_.startsEmpty || takeKind(kColourless)) return true;
        cell_.colour = takeColour();
        if (!cell_.colour) cell_.mix = takeDigit();
        if (!cell_.colour && !cell_.mix && !take(".")) return false;
        takeKind(kPowers);
        return true;
    }

    bool readLayer() {
        const auto* sign = std::ranges::find(kLayers, next(), &LayerSign::letter);
        if (sign == kLayers.end()) return false;
        rest_.remove_prefix(1);
        cell_.layers.push_back({sign->kind, sign->strength});
        readSuffix(*sign, cell_.layers.back());
        return true;
    }

    // A strength belongs to the layer just added, a skin to the whole cell, so with two skinned
    // layers the later digit wins. Without a digit the cell keeps the skin it has.
    void readSuffix(const LayerSign& sign, DrawnLayer& layer) {
        switch (sign.suffix) {
            case Suffix::None: break;
            case Suffix::Strength: layer.strength = takeNumber(sign).value_or(sign.strength); break;
            case Suffix::Skin: cell_.skin = takeNumber(sign).value_or(cell_.skin); break;
            // Slots count from 0, so the first colour is stored as 1.
            case Suffix::Colour: layer.strength = takeJellyColour() + 1; break;
        }
    }

    std::optional<int> takeNumber(const LayerSign& sign) {
        const std::optional<int> number = takeDigit();
        if (number && (*number < 1 || *number > sign.most)) {
            fail(fmt::format("{} takes a number from 1 to {}", sign.letter, sign.most));
        }
        return number;
    }

    int takeJellyColour() {
        const std::optional<int> slot = takeColour();
        if (!slot) fail("a colour jelly needs a colour");
        return *slot;
    }

    bool readMark() {
        return mark("_", cell_.wallBelow) || mark("v", cell_.treasureExit) || mark("~", cell_.climberGoal);
    }

    // `readMark` is tried again on later passes of the loop, so a miss must not clear a flag that
    // an earlier pass set.
    bool mark(std::string_view sign, bool& flag) {
        const bool found = take(sign);
        flag = flag || found;
        return found;
    }

    std::string_view word_;
    std::string_view rest_;
    DrawnCell cell_;
};

}  // namespace

// In `b | y >` the bar is held in `wall` until the next cell, `y`, takes it as its left wall, and
// the arrow sets the conveyor to 1.
DrawnRow parseDrawnRow(const Words& words, int line) {
    DrawnRow row;
    row.line = line;
    bool wall = false;
    for (const std::string_view word : words) {
        // Tested before each word, so anything after an arrow fails, even a second arrow.
        if (row.conveyor != 0) throw RecipeError{"a conveyor's arrow must end its row"};
        if (word == "|") {
            wall = true;
        } else if (word == "<" || word == ">") {
            row.conveyor = word == ">" ? 1 : -1;
        } else {
            row.cells.push_back(CellReader{word}.read());
            row.cells.back().wallLeft = std::exchange(wall, false);
        }
    }
    if (wall || row.cells.empty()) throw RecipeError{"a row must end with a cell"};
    return row;
}

}  // namespace crumb
