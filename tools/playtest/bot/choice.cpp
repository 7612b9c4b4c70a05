/*
 * Tries the exchangeable pairs of neighbours in both directions and keeps the one with the highest
 * forecast. A Forecast leaves the board untouched: it imagines the two pieces swapped, follows
 * matches, splashes and chains of specials, and adds up values from one shared Appraisal. Places
 * already hit are remembered, which stops chains from running in circles. Nothing is forecast
 * about pieces that fall in later.
 */
#include "playtest/bot/choice.h"

#include <algorithm>

#include "board_engine/lines.h"
#include "playtest/bot/appraisal.h"

namespace crumb {
namespace {

using enum BoardDirection;

bool isLinePiece(const Board& cell) {
    return cell.holds(PieceKind::Horizontal) || cell.holds(PieceKind::Vertical);
}

// The longest line decides first, so five in a row beats a crossing. Four across with three down
// has longest 4 and two lines and makes a Bomb. Horizontal stands for both line pieces, which
// ofFiring values alike.
std::optional<PieceKind> specialMadeBy(int longest, int lines) {
    if (longest >= 6) return PieceKind::SpecialSix;
    if (longest == 5) return PieceKind::SpecialFive;
    if (lines > 1) return PieceKind::Bomb;
    if (longest == 4) return PieceKind::Horizontal;
    return std::nullopt;
}

/// Adds up what one swap destroys and hits.
class Forecast {
public:
    // Good for one call of value(): the sum and the lists of seen places are never reset.
    Forecast(const Appraisal& appraisal, Board& from, Board& to) : appraisal_(appraisal), from_(from), to_(to) {}

    /// Nothing when the swap would come back.
    std::optional<float> value() {
        // A combination needs no line, so it is tested first and skips the matching.
        if (GameManager::offerCombination(from_, to_, false)) {
            combine();
            return value_;
        }
        const bool first = match(from_, to_);
        // Both directions are worked out before either is tested, because each match adds to the
        // sum; a short circuit would lose the second.
        const bool second = match(to_, from_);
        if (!first && !second) return std::nullopt;
        return value_ + appraisal_.ofStep(from_, to_) + appraisal_.ofStep(to_, from_);
    }

private:
    /// The cell that now holds the piece which will stand on `place`.
    Board& holderOf(Board& place) const { return &place == &from_ ? to_ : &place == &to_ ? from_ : place; }

    static bool firstTime(std::vector<const Board*>& seen, const Board& cell) {
        if (std::ranges::find(seen, &cell) != seen.end()) return false;
        seen.push_back(&cell);
        return true;
    }

    /// The lines that the piece of `origin` makes on `landing`.
    bool match(Board& origin, Board& landing) {
        const int colour = origin.piece()->slotNum;
        // The way from the landing place back to where the piece came from. After the swap the
        // other piece stands there, so no run may be counted in that direction.
        const BoardDirection back = landing.neighbourBoardToEnum(&origin);
        if (!takesLinePiece(origin) || !findCompletedAxis(landing, colour, back)) return false;

        int longest = 0;
        int lines = 0;
        matchCell(landing, colour);
        for (const Axis& axis : axesOf(gm().boardType)) {
            const int ahead = axis.first == back ? 0 : runLength(landing, axis.first, colour);
            const int behind = axis.second == back ? 0 : runLength(landing, axis.second, colour);
            // The moved piece is the third: 2 ahead and 1 behind make a line of 4, while 1 and 0
            // make none.
            if (ahead + behind < 2) continue;
            ++lines;
            longest = std::max(longest, ahead + behind + 1);
            for (int i = 1; i <= ahead; ++i) matchCell(*landing.getBoardFromDirection(axis.first, i), colour);
            for (int i = 1; i <= behind; ++i) matchCell(*landing.getBoardFromDirection(axis.second, i), colour);
        }
        // Added once for the whole match, however many lines cross.
        if (const auto special = specialMadeBy(longest, lines)) value_ += appraisal_.ofSpecial(*special);
        return true;
    }

    void matchCell(Board& place, int colour) {
        hit(place);
        for (Board* neighbour : place.allNeighbourBoards) {
            // A layer takes a splash from every piece beside it, but is soon used up; the boss is not.
            const bool fresh = firstTime(splashed_, *neighbour) || neighbour->panel.is(PanelKind::Boss);
            // A ColorJelly's durability tells its colour, not how many hits are left, so it cannot
            // be used here.
            const bool lasts = neighbour->panel.durability() > 1 && !neighbour->panel.is(PanelKind::ColorJelly) &&
                               !neighbour->panel.is(PanelKind::SnowMonster);
            if (fresh || lasts) value_ += appraisal_.ofSplash(holderOf(*neighbour), colour);
        }
    }

    /// True when the place had not been hit yet.
    bool take(Board& place) {
        if (!firstTime(hit_, place)) return false;
        value_ += appraisal_.ofLayer(place);
        // The layer has taken the hit but the piece is not counted, and hit() fires nothing.
        if (!place.panel.isDestructible()) return false;
        value_ += appraisal_.ofPiece(holderOf(place));
        return true;
    }

    void hit(Board& place) {
        // The recursion ends because take() lets each place through once: two bombs side by side
        // set each other off and stop. The kind comes from holderOf, so a swapped special fires
        // from its new place.
        if (take(place) && holderOf(place).isFilled()) fire(holderOf(place).pd()->kind, place);
    }

    void fire(PieceKind kind, Board& place) {
        if (kind == PieceKind::Horizontal) sweepAcross(place);
        if (kind == PieceKind::Vertical) sweep(place, {Top, Bottom});
        if (kind == PieceKind::Bomb) blast(place, 1);
        if (kind == PieceKind::SpecialSix) hitEverything();
    }

    void sweep(const Board& place, std::initializer_list<BoardDirection> directions) {
        for (const BoardDirection direction : directions) {
            for (Board* cell : place.getAllBoardInDirection(direction)) {
                hit(*cell);
                // The coin itself is still hit; it shields what lies behind it.
                if (cell->holds(PieceKind::SilverCoin)) break;
            }
        }
    }

    void sweepAcross(const Board& place) {
        if (gm().isHexagon()) return sweep(place, {TopLeft, TopRight, BottomLeft, BottomRight});
        sweep(place, {Left, Right});
    }

    void sweepCross(const Board& place) {
        sweepAcross(place);
        sweep(place, {Top, Bottom});
    }

    /// A bomb goes off twice, so layers around it take a second hit.
    void blast(const Board& place, int radius) {
        for (Board* cell : gm().getBoardsFromDistance(place.arrayRef, 1, radius)) {
            hit(*cell);
            // Added outside hit(), so it counts for places hit before as well. A fresh layer worth
            // 10 brings 15.
            value_ += appraisal_.ofLayer(*cell) / 2;
        }
    }

    void hitEverything() {
        for (Board* cell : gm().board) hit(*cell);
    }

    void combine() {
        // Uses take() instead of hit(): both pieces are marked as used up, so the sweeps below do
        // not also set them off one by one.
        take(from_);
        take(to_);
        const auto count = [this](PieceKind kind) { return int{from_.holds(kind)} + int{to_.holds(kind)}; };
        // The order matters: each case relies on the stronger ones being gone. Past the two bombs,
        // only two line pieces or a line with a bomb remain.
        if (count(PieceKind::SpecialSix) > 0 || count(PieceKind::SpecialFive) == 2) return hitEverything();
        if (count(PieceKind::SpecialFive) == 1) return clearColour(from_.holds(PieceKind::SpecialFive) ? to_ : from_);
        if (count(PieceKind::Bomb) == 2) return blast(to_, 2);
        sweepCross(to_);
        if (count(PieceKind::Bomb) == 0) return;
        blast(to_, 1);
        if (gm().isHexagon()) return;
        // On square boards a bomb with a line widens the cross by also sweeping from each
        // neighbour.
        for (const Board* beside : to_.allNeighbourBoards) sweepCross(*beside);
    }

    /// A special partner passes its power on to every piece of its colour.
    void clearColour(const Board& partner) {
        bool across = false;
        for (Board* cell : gm().board) {
            if (!cell->canBeMatched() || cell->piece()->slotNum != partner.piece()->slotNum) continue;
            hit(*cell);
            // Flipped before use, so the first cell fires Horizontal, the next Vertical, and so
            // on. For a plain partner fire() does nothing.
            across = !across;
            const PieceKind line = across ? PieceKind::Horizontal : PieceKind::Vertical;
            fire(isLinePiece(partner) ? line : partner.pd()->kind, *cell);
        }
    }

    const Appraisal& appraisal_;
    Board& from_;
    Board& to_;
    float value_ = 0;
    // Places rather than pieces; holderOf finds the piece for a place.
    std::vector<const Board*> hit_;
    std::vector<const Board*> splashed_;
};

}  // namespace

std::optional<Swap> chooseSwap(float* value) {
    const Appraisal appraisal;
    std::optional<Swap> best;
    float bestValue = 0;
    for (Board* from : gm().board) {
        for (Board* to : from->allNeighbourBoards) {
            // Both ways round: a combination goes off where the dragged piece lands.
            if (!GameManager::canExchange(*from, *to)) continue;
            const auto worth = Forecast{appraisal, *from, *to}.value();
            // Equal values keep the earlier swap. The test of `best` lets the first playable swap
            // in even when its value is negative, as ofStep can make it.
            if (!worth || (best && *worth <= bestValue)) continue;
            best = Swap{from->arrayRef, to->arrayRef};
            bestValue = *worth;
        }
    }
    if (value) *value = bestValue;
    return best;
}

}  // namespace crumb
