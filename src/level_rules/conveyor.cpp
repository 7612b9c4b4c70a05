// Conveyor rows: after every move, what lies on them slides one cell along, and round from one end to the other.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/stand_in.h"
#include "level_rules/board_layout.h"
#include "level_rules/winning_conditions.h"

namespace crumb {
namespace {

constexpr float kSettlePollSeconds = 0.2F;
constexpr float kSlideSeconds = 1.3F;
constexpr float kLandSeconds = 1.5F;  ///< The loads are on their new cells, and the copies that came in go.
constexpr float kExchangeSeconds = 1.6F;
constexpr float kAftermathSeconds = 0.1F;

/// One cell's content on its way to the next cell of its row.
struct Ride {
    Board* from;
    Board* to;
    int direction;
};

bool canConveyPanel(const Board& cell) {
    return !cell.panel.findLayer(PanelKind::Empty);
}

void addRow(std::vector<Ride>& rides, const GameManager& gm, int y, int direction) {
    std::vector<Board*> belt;
    for (int x = 0; x < gm.boardWidth; ++x) {
        if (Board& cell = gm.iBoard({x, y}); canConveyPanel(cell)) belt.push_back(&cell);
    }
    if (direction < 0) std::ranges::reverse(belt);
    for (size_t i = 0; i < belt.size(); ++i) rides.push_back({belt[i], belt[(i + 1) % belt.size()], direction});
}

std::vector<Ride> planRides(const GameManager& gm, const std::vector<int>& conveyRowArray) {
    std::vector<Ride> rides;
    for (int row = 0; row < gm.boardHeight; ++row) {
        if (conveyRowArray[row] != 0) addRow(rides, gm, gm.boardHeight - 1 - row, conveyRowArray[row]);
    }
    return rides;
}

bool isSettled(const GameManager& gm) {
    return gm.isSettled() && !gm.hasRunningEffects() && std::ranges::none_of(gm.board, &Board::isFalling);
}

/// It is about to be taken, and what falls and matches after it would reach into the moving rows.
bool isTreasureLeaving(const GameManager& gm, const LevelTarget& target) {
    return target.isTreasureGame && std::ranges::any_of(target.treasureGoal, [&](GoalCell exit) {
               return gm.iBoard({exit.x, exit.y}).holds(PieceKind::Treasure);
           });
}

/// The world position of a cell of the ride's row, at the depth of `object`.
Vec3 placeOf(const Node& object, const Ride& ride, int column) {
    const GameManager& gm = ride.from->gm;
    return {Vec2{gm.toWorld(gm.localPositionOf({column, ride.from->arrayRef.y}))}, object.position().z};
}

// This and `MovePanel` serve for a piece as well as for a layer.
Node& CopyPanel(Node& object, const Template& skin) {
    Node& copy = skin.instantiate(*object.parent());
    makeLookAlike(copy, object);
    return copy;
}

void MovePanel(Node& object, const Template* skin, const Ride& ride) {
    const int from = ride.from->arrayRef.x;
    const int to = ride.to->arrayRef.x;
    object.cancelTweens();
    if (to == from + ride.direction) {
        moveTo(object, placeOf(object, ride, to), kSlideSeconds);
        return;
    }
    // Across a gap or round the end: the object leaves over the filler, and a copy comes in over the filler.
    moveTo(object, placeOf(object, ride, from + ride.direction), kSlideSeconds);
    fadeTo(object, 0, kSlideSeconds);
    if (!skin || !object.activeSelf()) return;
    Node& copy = CopyPanel(object, *skin);
    copy.setPosition(placeOf(object, ride, to - ride.direction));
    copy.alpha = 0;
    moveTo(copy, placeOf(object, ride, to), kSlideSeconds);
    fadeTo(copy, 1, kSlideSeconds);
    copy.destroyAfter(kLandSeconds);
}

/// Visits the objects of a cell's layers and of its piece, each with the template that it was made from.
void forEachObject(const Board& cell, auto visit) {
    for (const PanelInfo& layer : cell.panel.pi) {
        const Ref<Node>& object = layer.frontPanel ? layer.frontPanel : layer.backPanel;
        if (object) visit(*object, layer.pnd->skinFor(layer.durability));
    }
    const GamePiece& piece = *cell.piece();
    if (piece.pd() && piece.thisPiece) visit(*piece.thisPiece, piece.pd()->getSkin(piece.slotNum));
}

void ConveyPanel(const Ride& ride) {
    ride.to->isFalling = true;
    if (ride.from == ride.to) return;
    forEachObject(*ride.from, [&](Node& object, const Template* skin) { MovePanel(object, skin, ride); });
}

std::vector<CellContent> CopyBoard(const std::vector<Ride>& rides) {
    std::vector<CellContent> loads;
    loads.reserve(rides.size());
    for (const Ride& ride : rides) loads.push_back(ride.from->content());
    return loads;
}

void land(const std::vector<Ride>& rides) {
    for (const Ride& ride : rides) {
        forEachObject(*ride.from, [&](Node& object, const Template* /*skin*/) {
            object.setPosition(placeOf(object, ride, ride.to->arrayRef.x));
            object.alpha = 1;
        });
    }
}

void arrive(const std::vector<Ride>& rides) {
    std::vector<CellContent> loads = CopyBoard(rides);
    for (size_t i = 0; i < rides.size(); ++i) rides[i].to->SetBoard(std::move(loads[i]));
    for (const Ride& ride : rides) ride.to->isFalling = false;
}

/// Pieces keep their identity on a conveyor, but a listed layer is now found on another cell.
void followLayers(GameManager& gm, BoardLists& lists, const std::vector<Ride>& rides) {
    const auto follow = [&](PanelList& list) {
        for (BoardPanel*& panel : list) {
            const auto ride = std::ranges::find(rides, &panel->master(), &Ride::from);
            if (ride != rides.end()) panel = &ride->to->panel;
        }
    };
    for (PanelList* list : {&lists.shadeList, &lists.ColorJellyList, &lists.bossPanelList, &lists.SnowPanelList}) {
        follow(*list);
    }
    for (PanelDefinition* kind : gm.panelTypes) kind->forEachLayerList(follow);
    std::ranges::for_each(lists.snowNoActiveList, follow);
}

}  // namespace

void WinningConditions::CreateConveyBoard() {
    gm->hasConveyRow = std::ranges::any_of(bl->conveyRowArray, [](int direction) { return direction != 0; });
}

Routine WinningConditions::ConveyorPanelMove() {
    if (!gm->hasConveyRow) co_return;
    // A freed snow monster may be clearing between two moves, and would empty cells that are under way.
    while (!isSettled(*gm) || isTreasureLeaving(*gm, *this) || releasesClearing_ > 0) {
        co_await seconds(kSettlePollSeconds);
    }
    conveying_ = true;
    const std::vector<Ride> rides = planRides(*gm, bl->conveyRowArray);
    std::ranges::for_each(rides, ConveyPanel);
    co_await seconds(kLandSeconds);
    land(rides);
    co_await seconds(kExchangeSeconds - kLandSeconds);
    followLayers(*gm, *this, rides);
    arrive(rides);
    conveying_ = false;
    co_await seconds(kAftermathSeconds);
}

}  // namespace crumb
