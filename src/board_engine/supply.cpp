/*
 * Looks against gravity for what can fill an empty cell and names giver and receiver, moving
 * nothing itself. findSupply turns gravity into one heading, or two for sideways gravity on a
 * hexagon board. Along each, the straight way comes first, and a slide is tried only if that way
 * is shut and something there invites one.
 */
#include "board_engine/supply.h"

#include "board_engine/game_manager.h"

namespace crumb {
namespace {

using enum BoardDirection;

/// The directions of one refill step.
struct Heading {
    BoardDirection falling;
    std::array<BoardDirection, 2> slides;  // from the straight source to the two cells that can slide in
};

bool isOpen(SubBoardPanel* edge) {
    return edge && edge->allowsGravity();
}

/// On a square board a slide goes round the corner, past two edges.
bool canSlide(Board& from, const Board& into, BoardDirection side, BoardDirection falling) {
    // Falling to the bottom with side Left, the piece leaves through the bottom edge of the cell
    // up-left, then enters through the target's left edge.
    const bool open = into.gm.isHexagon() ? isOpen(into.getSubPanelBetween(&from))
                                          : isOpen(into.getSubPanelFrom(side)) && isOpen(from.getSubPanelFrom(falling));
    return open && from.allowGravity();
}

// A straight way that is shut with nothing solid in it calls for no slide, unless a filled cell
// beside the source has landslideEffect.
bool invitesSlide(Board& source, SubBoardPanel& edge, const Heading& heading) {
    for (const BoardDirection side : heading.slides) {
        const Board* beside = source.boardEnumToReference(side);
        if (beside && beside->isFilled() && beside->pd()->landslideEffect) return true;
    }
    return edge.isSolid() || source.panel.isSolid();
}

/// Tries the target, and then each empty cell beyond it.
std::optional<Supply> findSlide(const Board& source, const Heading& heading) {
    const Board* above = &source;
    Board* target = above->boardEnumToReference(heading.falling);
    // The first target is the cell that asked, so only later ones are tested for need. If neither
    // side of the source can give, the next round looks beside the asking cell for a piece to
    // slide into the empty cell after it.
    do {
        for (const BoardDirection side : heading.slides) {
            Board* candidate = above->boardEnumToReference(side);
            if (candidate && canSlide(*candidate, *target, side, heading.falling)) return Supply{candidate, target};
        }
        above = target;
        target = above->boardEnumToReference(heading.falling);
    } while (target && target->replacementNeeded());
    return std::nullopt;
}

std::optional<Supply> findSupplyAlong(Board& target, const Heading& heading) {
    Board* source = target.boardEnumToReference(opposite(heading.falling));
    SubBoardPanel& edge = *target.getSubPanelFrom(opposite(heading.falling));
    // A null source passes too and stands for a new piece at the edge of the board.
    if (edge.allowsGravity() && (!source || source->allowGravity())) return Supply{source, &target};
    if (source && invitesSlide(*source, edge, heading)) return findSlide(*source, heading);
    return std::nullopt;
}

}  // namespace

std::optional<Supply> findSupply(Board& target, bool lowerFirst) {
    const BoardDirection falling = fallingDirection(target.gm.currentGravity);
    const bool sideways = falling == Left || falling == Right;
    if (!target.gm.isHexagon()) {
        return findSupplyAlong(target, sideways ? Heading{falling, {Top, Bottom}} : Heading{falling, {Left, Right}});
    }
    if (falling == Top) return findSupplyAlong(target, {Top, {TopLeft, TopRight}});
    if (falling == Bottom) return findSupplyAlong(target, {Bottom, {BottomLeft, BottomRight}});

    auto slants = falling == Left ? std::array{BottomLeft, TopLeft} : std::array{BottomRight, TopRight};
    // Headings point where pieces fall: for Left, BottomLeft draws from the TopRight neighbour.
    // Swapped, TopLeft comes first and draws from BottomRight, the lower one.
    if (lowerFirst) std::swap(slants[0], slants[1]);
    const auto first = findSupplyAlong(target, {slants[0], {Top, Bottom}});
    return first ? first : findSupplyAlong(target, {slants[1], {Top, Bottom}});
}

}  // namespace crumb
