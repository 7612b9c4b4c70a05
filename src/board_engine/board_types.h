// The small values that everything on the board shares: a cell's address, directions, and the kind catalogues.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace crumb {

/// A cell's address: the column from the left and the row from the bottom.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

class GamePiece;
/// Pieces are shared, because goal lists and routines outlive a piece's stay on a cell.
using PieceRef = std::shared_ptr<GamePiece>;

/// On hexagon boards odd columns sit half a cell lower.
enum class BoardType { Square, Hexagon };
inline constexpr float kHexagonColumnPitch = 0.865F;  ///< In cell sizes.

enum class GameState { GamePending, GameActive, GameFinalizing, GameOver };
enum class NewPieceMethod { Appear, FallByGravity };
enum class SubPanelType { Vertical, Horizontal, TRBL, TLBR };

enum class BoardDirection { Top, Bottom, Left, Right, BottomRight, BottomLeft, TopLeft, TopRight, Null };
inline constexpr int kDirectionCount = static_cast<int>(BoardDirection::Null);

constexpr BoardDirection opposite(BoardDirection direction) {
    using enum BoardDirection;
    constexpr std::array kOpposites{Bottom, Top, Right, Left, TopLeft, TopRight, BottomRight, BottomLeft, Null};
    return kOpposites[static_cast<size_t>(direction)];
}

/// Numbered like the first four `BoardDirection`s.
enum class Gravity { UP, DOWN, LEFT, RIGHT };

constexpr BoardDirection fallingDirection(Gravity gravity) {
    return static_cast<BoardDirection>(gravity);
}

/// In catalogue order, which level files rely on. A later kind claims a shape before an earlier one.
enum class PieceKind {
    Normal,
    Horizontal,
    Vertical,
    Bomb,
    SpecialFive,
    SpecialSix,
    Treasure,
    MoveUpMonster,
    CountDownBoom,
    Lollipop,
    Lollipop2,
    PopOff,
    PopOn,
    Coni,
    Balloon,
    CrystalBall,
    SilverCoin,
};
inline constexpr int kPieceKindCount = static_cast<int>(PieceKind::SilverCoin) + 1;

/// In catalogue order, which level files rely on. A reordered stack has later kinds on top.
enum class PanelKind {
    Basic,
    Empty,
    Block,
    Shaded,
    Rock,
    Jelly,
    Frost,
    Locked,
    EmptyNoFalling,
    ColorJelly,
    ChristmasTree,
    Boss,
    Chocolate,
    Flowerpot,
    Flower,
    RandomMonster,
    SnowMonster,
    Octopus,
    ConveyorRight,
    ConveyorLeft,
    FlipSlate,
    PortalA,
    PortalB,
    PortalAA,
    PortalBB,
    ATemplate,  ///< Where a new kind starts from; no level is built with it.
};
inline constexpr int kPanelKindCount = static_cast<int>(PanelKind::ATemplate) + 1;

enum class WallKind { Blank, Wall };
inline constexpr int kWallKindCount = static_cast<int>(WallKind::Wall) + 1;

/// Throws when a kind numbered `kind` is registered at another place of its catalogue.
void checkCataloguePlace(std::string_view catalogue, int kind, size_t place);

/// What a goal slot counts and a fly-up carries.
enum class GoalKind {
    Colour = 1,
    RandomMonster,
    Treasure,
    Shade,
    Boss,
    UpMonster,
    Lollipop,
    ChristmasTree,
    ColorJelly,
    SpecialHV,
    SpecialBoom,
    SpecialRainbow,
    SilverCoin,
    Chocolate,
};

/// Slots 0 to 5 are the everyday colours. A matched tomato leaves ketchup, which no reshuffle changes.
inline constexpr int kEverydayColours = 6;
inline constexpr int kTomatoSlot = 6;
inline constexpr int kKetchupSlot = 7;
inline constexpr int kColourSlots = 8;

}  // namespace crumb
