/*
 * Turns a text drawing into a level file, plays it in the real level scene and writes the running
 * board back as text. `drawLevel` splits the drawing into rows and fills the layout arrays cell by
 * cell; the `TestLevel` constructor stores the result in the level override before it opens the
 * scene, then waits for play to start. Drawing and picture share the tables of signs and names, in
 * which the position of an entry is the number of its kind, so an entry that moves changes both
 * directions.
 */
#include "support/test_level.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "board_engine/board_check.h"
#include "board_engine/turn.h"
#include "kinds/panels/chocolate_panel.h"
#include "kinds/panels/flip_slate_panel.h"
#include "kinds/panels/flower_panel.h"
#include "kinds/panels/random_monster_panel.h"
#include "kinds/pieces/crystal_ball_piece.h"
#include "kinds/pieces/pop_pieces.h"
#include "playtest/bot/bot.h"

namespace crumb {
namespace {

// A turn taken out of order is a fault of the game, and the tests fail on it.
const bool kTurnFaultsThrow = (setTurnFaultsThrow(true), true);

// The position is the colour's slot number, and the layout stores one more: g is at 2, so
// `colorArray` gets 3, while `picture` looks the slot up directly.
constexpr std::string_view kColours = "bygrnptk";

// In catalogue order.
constexpr std::array<std::string_view, kPieceKindCount> kPieceSigns{"",  "-",  "|", "*", "@", "&", "T", "^", "!",
                                                                    "L", "LL", "0", "1", "c", "o", "%", "$"};
// A kind with an empty name cannot be drawn, since the pattern in `drawLayers` asks for a letter,
// and `picture` skips it.
constexpr std::array<std::string_view, kPanelKindCount> kLayerNames{
    "",       "hole", "block", "shade", "rock", "jelly",  "frost",   "lock",    "pit",
    "cjelly", "tree", "boss",  "choc",  "pot",  "flower", "monster", "snow",    "octopus",
    "",       "",     "slate", "in",    "out",  "enter",  "exit",    "template"};

using Row = std::vector<std::string>;

// Throws on an unknown name, so a slip in a drawing fails the test at once and does not play a
// different board.
int indexIn(const auto& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error("\"" + name + "\" means nothing in a drawing");
    return static_cast<int>(found - names.begin());
}

std::vector<Row> splitRows(std::string_view drawing) {
    std::vector<Row> rows(1);
    // A line break becomes a "/" word, so both ways to part rows meet in one test below.
    std::istringstream words{std::regex_replace(std::string{drawing}, std::regex{"\n"}, " / ")};
    for (std::string word; words >> word;) {
        if (word == "/") {
            rows.emplace_back();
        } else {
            rows.back().push_back(word);
        }
    }
    // Empty rows go, so a drawing may begin or end with a line break.
    std::erase(rows, Row{});
    return rows;
}

bool isCell(const std::string& word) {
    return word != "|" && word != ">>" && word != "<<";
}

// Takes the word apart into colour and sign: "b-" stores colour 1 and the sign at position 1. "?"
// is taken off without a colour being set, and "@" is a sign alone. A bare "b" leaves the empty
// sign, which is position 0.
void drawPiece(LevelFile& level, size_t index, std::string piece) {
    level.layout.EmptyPieceArray[index] = piece.empty() || piece == ".";
    if (level.layout.EmptyPieceArray[index]) return;
    const size_t colour = kColours.find(piece[0]);
    if (colour != std::string_view::npos) {
        level.layout.colorArray[index] = static_cast<int>(colour) + 1;
        // A drawn colour can raise the level's number of colours: t is the seventh letter, so one
        // t makes it at least 7.
        level.info.NumOfActiveType = std::max(level.info.NumOfActiveType, level.layout.colorArray[index]);
    }
    if (colour != std::string_view::npos || piece[0] == '?') piece.erase(0, 1);
    level.layout.pieceArray[index] = indexIn(kPieceSigns, piece);
}

// Reads the layers from the bottom up: ":rock2" gives kind 4 with durability 2, and ":shade:lock"
// gives two layers of durability 1.
void drawLayers(LevelLayout& layout, size_t index, const std::string& layers) {
    static const std::regex kLayer{R"(:([a-z]+)(\d*)(?:#(\d+))?)"};
    MultiPanelArray stack;
    for (std::sregex_iterator layer{layers.begin(), layers.end(), kLayer}, end; layer != end; ++layer) {
        stack.panelArray.push_back(indexIn(kLayerNames, (*layer)[1]));
        stack.pStrength.push_back(layer->length(2) > 0 ? std::stoi((*layer)[2]) : 1);
        if ((*layer)[3].matched) layout.snowPanelSkinArray[index] = std::stoi((*layer)[3]);
    }
    if (stack.panelArray.size() == 1) {
        layout.panelArray[index] = stack.panelArray[0];
        layout.pStrength[index] = stack.pStrength[0];
    } else {
        // A cell without layers comes here too, with an empty stack.
        layout.multiPanelArray[index] = stack;
    }
}

void putWall(std::vector<int>& kinds, std::vector<int>& strengths, int edge) {
    kinds[static_cast<size_t>(edge)] = strengths[static_cast<size_t>(edge)] = 1;
}

void drawCell(LevelFile& level, Cell cell, std::string word) {
    // The wall sign has to come off first, so that "#_" is still known as a hole below and the
    // underscore does not end up in a piece's sign.
    if (word.ends_with('_')) {
        putWall(level.layout.subPanelTBArray, level.layout.spTBStrength, level.info.edgeIndex(cell.x, cell.y));
        word.pop_back();
    }
    if (word == "#") word = ":hole";
    const auto index = static_cast<size_t>(level.info.cellIndex(cell.x, cell.y));
    // Without a colon `find` gives `npos`, and the minimum turns that into the whole length: all
    // piece, no layers.
    const size_t layers = std::min(word.find(':'), word.size());
    drawPiece(level, index, word.substr(0, layers));
    drawLayers(level.layout, index, word.substr(layers));
}

void drawRow(LevelFile& level, int y, const Row& row) {
    // Checked before anything of the row is drawn, because x in a longer row would run past the
    // board.
    if (std::ranges::count_if(row, isCell) != level.info.boardWidth) throw std::runtime_error("rows differ in length");
    int x = 0;
    for (const std::string& word : row) {
        if (isCell(word)) {
            drawCell(level, {x++, y}, word);
        } else if (word == "|") {
            // x has already moved on to the next cell, and an edge has the number of the cell to
            // its right: in "b | y" the wall goes on edge 1.
            putWall(level.layout.subPanelLRArray, level.layout.spLRStrength, level.info.edgeIndex(x, y));
        } else {
            level.layout.conveyRowArray[static_cast<size_t>(level.info.rowIndex(y))] = word == ">>" ? 1 : -1;
        }
    }
}

}  // namespace

const PieceList& popPieces() {
    // The cast is unchecked, here and in the accessors below, so each kind must really be an
    // object of the class named.
    return static_cast<PopPieceOff&>(gm().pieceKind(PieceKind::PopOff)).pieces;
}

const PieceList& crystalBalls() {
    return static_cast<CrystalBallPiece&>(gm().pieceKind(PieceKind::CrystalBall)).balls;
}

const std::vector<BoardPanel*>& roamingMonsters() {
    return static_cast<RandomMonsterPanel&>(gm().panelKind(PanelKind::RandomMonster)).monsters;
}

FlowerpotPanel& flowerPots() {
    return static_cast<FlowerpotPanel&>(gm().panelKind(PanelKind::Flowerpot));
}

ChocolatePanel& chocolate() {
    return static_cast<ChocolatePanel&>(gm().panelKind(PanelKind::Chocolate));
}

FlipSlatePanel& flipSlates() {
    return static_cast<FlipSlatePanel&>(gm().panelKind(PanelKind::FlipSlate));
}

LevelFile drawLevel(std::string_view drawing, const TestLevelOptions& options) {
    const std::vector<Row> rows = splitRows(drawing);
    const auto width = static_cast<int>(std::ranges::count_if(rows.at(0), isCell));
    const auto height = static_cast<int>(rows.size());
    LevelFile level = LevelFile::blank(width, height, options.colours);
    // The drawing runs from the top and y from the bottom; `rowIndex` turns one into the other.
    for (int y = 0; y < height; ++y) drawRow(level, y, rows[static_cast<size_t>(level.info.rowIndex(y))]);
    // Only after the last row is the number of colours final.
    level.normalPiece.resize(static_cast<size_t>(level.info.NumOfActiveType));
    for (int x = 0; x < width && !options.refill; ++x) {
        // Edge y lies below cell y, so y = height is the edge above the top row.
        putWall(level.layout.subPanelTBArray, level.layout.spTBStrength, level.info.edgeIndex(x, height));
    }
    // Runs last, so it sees the finished level and can change any of it, the lid included.
    if (options.edit) options.edit(level);
    return level;
}

TestLevel::TestLevel(std::string_view drawing, const TestLevelOptions& options)
    : TestLevel(drawLevel(drawing, options), options) {}

TestLevel::TestLevel(const LevelFile& level, const TestLevelOptions& options) : PlayedGame({{}, options.seed}) {
    if (options.prepare) options.prepare();
    if (options.number == kGuestLevelNumber) skipTutorials();
    levelOverride().level = level;
    levelOverride().boardType = options.hexagon ? BoardType::Hexagon : BoardType::Square;
    levelOverride().adjust = [&options](LevelScene& scene) {
        // Play begins when the goals have been shown, so that nothing restarts it in the middle of a test.
        scene.wc.startGameImmediately = false;
        if (!options.search) scene.gm.hold(InputHold::Tutorial);
        if (options.adjust) options.adjust(scene);
    };
    openLevelScene(*this, options.number);
    waitFor("play to start", [] { return gm().gameState() != GameState::GamePending; });
    if (options.settle) settle();
}

void TestLevel::settle() {
    // The qualified name is needed: the member hides the free function of the same name.
    crumb::settle(*this);
    // The wait also ends when the level does, and then the board need not be at rest, so the
    // checker is asked only when the board is ready.
    if (isBoardReady()) {
        EXPECT_EQ(findBoardFault(gm()).value_or(""), "") << picture();
    }
}

void TestLevel::play(Cell from, Cell to) {
    swap(from, to);
    settle();
}

// A special kind gets no colour letter, and a durability of 1 is left out: a plain blue piece on
// shade of durability 2 reads "b:shade2".
std::string TestLevel::picture(Cell cell) {
    const Board& board = at(cell);
    if (board.panel.is(PanelKind::Empty) && !board.isFilled()) return "#";
    std::string word;
    if (const PieceDefinition* kind = board.pd()) {
        if (!kind->isSpecial) word = kColours.at(static_cast<size_t>(board.piece()->slotNum));
        word += kPieceSigns[static_cast<size_t>(kind->kind)];
    }
    for (const PanelInfo& layer : board.panel.pi) {
        const std::string_view name = kLayerNames[static_cast<size_t>(layer.pnd->kind)];
        if (name.empty()) continue;
        word.append(":").append(name).append(layer.durability == 1 ? "" : std::to_string(layer.durability));
    }
    return word.empty() ? "." : word;
}

std::string TestLevel::picture() {
    std::string text;
    for (int y = gm().boardHeight - 1; y >= 0; --y) {
        for (int x = 0; x < gm().boardWidth; ++x) text += (x > 0 ? " " : "") + picture({x, y});
        if (y > 0) text += " / ";
    }
    return text;
}

}  // namespace crumb
