// A board drawn as text and played in the real level scene.
//
//     TestLevel level{"b b y b- g $ r"};
//     level.swap({2, 0}, {3, 0});
//     level.wait(1);
//     EXPECT_EQ(level.picture(), ". . . . . . r");
//
// Rows run from the top and are parted by " / " or line breaks; cell {0, 0} is the first of the last row. On hexagons
// odd columns sit half a cell lower. A cell is a piece, then any layers from the bottom up:
//
//     colours   b blue, y yellow, g green, r red, n brown, p purple, t tomato, k ketchup, ? any; . is no piece
//     after a   - row piece, | column piece, * bomb, ^ climbing monster, ! countdown bomb, o balloon, c coin,
//     colour    % crystal ball, 0 and 1 pop piece off and on
//     others    @ colour bomb, & board wave, T treasure, L lollipop, LL two-layer lollipop, $ silver coin
//     layers    :NAME, then the durability (1 when left out), then #TAG: "b:shade2", ":rock3", "g:shade:lock",
//     ":snow0#1"
//               block shade rock jelly frost lock pit (a hole that nothing falls through) cjelly tree boss choc pot
//               flower monster snow octopus slate, the portals in and out (A, B), enter and exit (AA, BB); "#" is a
//               hole
//     walls     "|" by itself between two cells; "_" at the end of a cell for the edge below it
//     conveyors ">>" or "<<" at the end of a row
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "level_rules/winning_conditions.h"
#include "playtest/level_play.h"
#include "scenes/level/level_scene.h"
#include "support/played_game.h"

namespace crumb {

class ChocolatePanel;
class FlipSlatePanel;
class FlowerpotPanel;

struct TestLevelOptions {
    bool hexagon = false;
    bool refill = false;  ///< Otherwise a wall along the top keeps new pieces out.
    bool search = false;  ///< Otherwise there are no hints, no reshuffles and no `onBoardStabilize`.
    bool settle = true;   ///< Otherwise the constructor returns on the first frame of play, before any scan.
    int colours = 6;      ///< That new pieces come in.
    int number = kGuestLevelNumber;
    std::uint64_t seed = 1;
    std::function<void(LevelFile&)> edit{};     ///< Goals and limits; without them the level never ends.
    std::function<void()> prepare{};            ///< Preferences and settings, before the game starts.
    std::function<void(LevelScene&)> adjust{};  ///< Scene values, before anything is created.
};

/// The pieces that their kinds keep for their steps after a move, in the running level.
const PieceList& popPieces();
const PieceList& crystalBalls();
/// The same for the layers of the roaming monsters, and for the flowers.
const std::vector<BoardPanel*>& roamingMonsters();
FlowerpotPanel& flowerPots();
ChocolatePanel& chocolate();
FlipSlatePanel& flipSlates();

/// The level that a drawing describes, with the options' lid, colours and `edit`.
LevelFile drawLevel(std::string_view drawing, const TestLevelOptions& options = {});

/// The level's parts are reached as everywhere: `gm()`, `wc()`, `screen()`.
class TestLevel : public PlayedGame {
public:
    explicit TestLevel(std::string_view drawing, const TestLevelOptions& options = {});
    explicit TestLevel(const LevelFile& level, const TestLevelOptions& options = {});

    /// By touch. Returns one frame after the swap has begun.
    void swap(Cell from, Cell to) { dragPiece(*this, from, to); }
    /// Until the board takes input or the level has ended. A board at rest must pass the board checker.
    void settle();
    /// `swap`, then `settle`.
    void play(Cell from, Cell to);

    static Board& at(Cell cell) { return gm().iBoard(cell); }
    /// The board as a drawing, with " / " between rows; without walls, tags and conveyors.
    static std::string picture();
    static std::string picture(Cell cell);
};

}  // namespace crumb
