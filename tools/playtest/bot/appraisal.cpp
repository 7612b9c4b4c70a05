/*
 * Scores cells by how much clearing or hitting them helps the level's goals. The constructor first
 * turns the unmet goals into weights and then fills a table of bonuses by cell; the other methods
 * combine both with what the live board holds at the moment they are asked. The scores are meant
 * to be added up and compared with each other, so a change to one constant shifts the balance
 * against the rest. An Appraisal keeps the goals as they stood when it was built, so build a new
 * one after the board has moved on.
 */
#include "playtest/bot/appraisal.h"

#include <algorithm>
#include <cstdlib>

#include "level_rules/winning_conditions.h"

namespace crumb {
namespace {

// Cells are numbered column by column: on a board 9 high, x 2 and y 3 give 2 * 9 + 3 = 21. The
// result indexes position_, which has one entry for each cell of the board.
size_t indexOf(const Board& cell) {
    return cell.arrayRef.x * cell.gm.boardHeight + cell.arrayRef.y;
}

/// Steps to the nearest of the cells; a step sideways counts `sideways` times.
int distanceTo(const std::vector<GoalCell>& cells, Cell from, int sideways) {
    // Larger than the distance between two cells of the board: on 9 by 9 with `sideways` 3 it is
    // 36, and opposite corners are 32 apart. With no goal cells it is returned for whatever `from`
    // is given, so differences in ofStep come out as 0.
    int nearest = gm().boardHeight + gm().boardWidth * sideways;
    for (const GoalCell& cell : cells) {
        nearest = std::min(nearest, std::abs(cell.x - from.x) * sideways + std::abs(cell.y - from.y));
    }
    return nearest;
}

/// The number printed on a balloon or a countdown bomb.
float countdownOf(const Board& cell) {
    // The piece must have a Label among its children. The floor of 1 keeps the divisions by the
    // count in ofKind finite.
    const Label* label = cell.piece()->thisPiece->getInChildren<Label>();
    return static_cast<float>(std::max(label->number(), 1LL));
}

bool isCoveredSnow(const Board& cell) {
    return cell.panel.frontPanel() && cell.panel.frontPanel()->activeSelf();
}

}  // namespace

Appraisal::Appraisal() : position_(gm().board.size()) {
    for (const GoalSlot& goal : screen().typeList) {
        // The bear is hurt by every piece of its colours, also beyond their number.
        const int left = wc().isAttackBearGame && goal.kind == GoalKind::Colour ? goal.count : wc().remaining(goal);
        // An untouched goal weighs 1.3; with 10 of 40 left the share is 0.25 and the weight 0.85.
        // Goals with nothing left are not stored, which is how need() comes to answer 0 for them.
        const float share = static_cast<float>(left) / static_cast<float>(std::max(goal.count, 1));
        if (left > 0) needs_.push_back({goal, 0.7F + 0.6F * share});
    }
    // Has to follow the loop, because it asks need() and would find no goals before.
    addSurroundings();
}

float Appraisal::need(GoalKind kind, int variant) const {
    // A negative variant accepts the first stored goal of the kind, in the order of typeList.
    const auto found = std::ranges::find_if(needs_, [&](const Need& need) {
        return need.goal.kind == kind && (variant < 0 || need.goal.variant == variant);
    });
    return found == needs_.end() ? 0 : found->weight;
}

bool Appraisal::isGoalCell(const Board& cell) const {
    // Shade is looked for below the top layer too, while ofLayer judges the top layer alone. The
    // threshold of 10 lets through a wanted goal even at its lowest weights, as with top shade at
    // 15 * 0.7 = 10.5. A goal colour does not count, since ofKind leaves colours out.
    const bool hidesShade = cell.panel.findLayer(PanelKind::Shaded) && need(GoalKind::Shade) > 0;
    return hidesShade || ofLayer(cell) >= 10 || (cell.isFilled() && ofKind(cell) >= 10);
}

void Appraisal::addSurroundings() {
    // ofLayer reads position_ while this loop is still filling it, so isGoalCell sees the bonuses
    // added so far.
    for (Board* cell : gm().board) {
        // Low moves shake up more of the board.
        position_[indexOf(*cell)] += 0.06F * static_cast<float>(gm().boardHeight - cell->arrayRef.y);
        if (cell->holds(PieceKind::Treasure) && need(GoalKind::Treasure) > 0) {
            // Clearing what lies beneath a treasure lets it sink, hence a bonus about as large as
            // a goal colour. A cell below two treasures gets it twice.
            for (const Board* below : cell->getAllBoardInDirection(BoardDirection::Bottom)) {
                position_[indexOf(*below)] += 12;
            }
        }
        // When no move reaches a goal, one that changes the pieces around it may set the next one up.
        if (!isGoalCell(*cell)) continue;
        for (const Board* near : cell->allNeighbourBoards) {
            position_[indexOf(*near)] += 0.4F;
            // Bonuses pile up: a cell reached through two neighbours gets 0.24. The goal cell is
            // itself a neighbour's neighbour and gets a little back.
            for (const Board* further : near->allNeighbourBoards) position_[indexOf(*further)] += 0.12F;
        }
    }
}

float Appraisal::ofColour(int slot) const {
    // Ketchup is made of tomatoes.
    const float raw = slot == kTomatoSlot ? 4 * need(GoalKind::Colour, kKetchupSlot) : 0;
    return 10 * need(GoalKind::Colour, slot) + raw;
}

float Appraisal::ofFiring(PieceKind kind) const {
    switch (kind) {
        case PieceKind::Horizontal:
        case PieceKind::Vertical: return 40 * need(GoalKind::SpecialHV);
        case PieceKind::Bomb: return 60 * need(GoalKind::SpecialBoom);
        case PieceKind::SpecialFive: return 90 * need(GoalKind::SpecialRainbow);
        default: return 0;
    }
}

float Appraisal::ofSpecial(PieceKind kind) const {
    // Indexed by the number of the kind, so the entries must follow the order of the enumeration
    // and `kind` must be below 6.
    constexpr std::array<float, 6> kPower{0, 16, 16, 22, 50, 70};
    return kPower[static_cast<size_t>(kind)] + 1.5F * ofFiring(kind);
}

float Appraisal::ofKind(const Board& cell) const {
    switch (cell.pd()->kind) {
        case PieceKind::MoveUpMonster: {
            // A step sideways counts as three. The floor of 1 avoids a division by zero, and the
            // square makes the score rise steeply near the goal: 250 / 25 = 10 at distance 5, but
            // 62.5 at 2 and 250 at 1.
            const auto climb = static_cast<float>(std::max(distanceTo(wc().upMonsterGoal, cell.arrayRef, 3), 1));
            return 30 * need(GoalKind::UpMonster, cell.piece()->slotNum) + 10 + 250 / (climb * climb);
        }
        case PieceKind::CountDownBoom: {
            const float count = countdownOf(cell);
            // With limited moves, a count above the moves left cannot run out in time and is worth
            // nothing. Otherwise urgency grows with the square: a count of 10 gives 12, a count of
            // 2 gives 108.
            const bool goesOff = !wc().isMaxMovesGame || count <= static_cast<float>(wc().movesLeft());
            return goesOff ? 8 + 400 / (count * count) : 0;
        }
        case PieceKind::Balloon: return wc().isMaxMovesGame ? 45 : 0;
        case PieceKind::Lollipop: return 2 + 26 * need(GoalKind::Lollipop);
        case PieceKind::Lollipop2: return 1 + 20 * need(GoalKind::Lollipop);
        case PieceKind::SilverCoin: return 2 + 20 * need(GoalKind::SilverCoin);
        default: return ofFiring(cell.pd()->kind);
    }
}

float Appraisal::ofPiece(const Board& cell) const {
    if (!cell.isFilled() || cell.holds(PieceKind::Treasure)) return 0;
    // Specials are valued by kind alone, whatever colour slot they carry.
    const float colour = cell.pd()->isSpecial ? 0 : ofColour(cell.piece()->slotNum);
    return 1 + colour + ofKind(cell) + position_[indexOf(cell)];
}

float Appraisal::ofLayer(const Board& cell) const {
    // The hit that removes a layer is worth a quarter more than one that only wears it down.
    const float lastHit = cell.panel.durability() == 1 ? 1.25F : 1;
    // An obstacle matters more for what lies under it or near it.
    const float inTheWay = std::min(position_[indexOf(cell)], 4.F) +
                           (cell.panel.findLayer(PanelKind::Shaded) ? 8 * need(GoalKind::Shade) : 0);
    switch (cell.pnd().kind) {
        case PanelKind::Shaded: return 15 * lastHit * need(GoalKind::Shade);
        case PanelKind::ChristmasTree: return (4 + 14 * need(GoalKind::ChristmasTree)) * lastHit;
        case PanelKind::ColorJelly: return 5 + 28 * need(GoalKind::ColorJelly);
        case PanelKind::Chocolate: return 7 + 14 * need(GoalKind::Chocolate);
        case PanelKind::Boss: return 3 + 10 * need(GoalKind::Boss);
        // The cap of 4 keeps the 12 for cells below a treasure from swamping the rest.
        case PanelKind::RandomMonster:
            return 3 + (cell.panel.durability() < 3 ? 36.F : 20.F) * need(GoalKind::RandomMonster);
        case PanelKind::SnowMonster: return isCoveredSnow(cell) ? 9 : 0;
        case PanelKind::Flower: return 4;
        case PanelKind::Rock:
        case PanelKind::Jelly:
        case PanelKind::Frost:
        case PanelKind::Locked: return (4 + inTheWay) * lastHit;
        default: return 0;
    }
}

float Appraisal::ofSplash(const Board& cell, int colour) const {
    const bool collects =
        cell.holds(PieceKind::Lollipop) || cell.holds(PieceKind::Lollipop2) || cell.holds(PieceKind::SilverCoin);
    // A ColorJelly keeps its colour in its durability, one higher than the slot: colour 2 affects
    // only a jelly of durability 3.
    const bool ignores = cell.panel.is(PanelKind::Shaded) || cell.panel.is(PanelKind::Locked) ||
                         (cell.panel.is(PanelKind::ColorJelly) && cell.panel.durability() != colour + 1) ||
                         cell.panel.isFaceDown();
    return (collects ? ofPiece(cell) : 0) + (ignores ? 0 : ofLayer(cell));
}

float Appraisal::ofStep(const Board& from, const Board& to) const {
    // Positive when `to` is closer than `from`. A treasure gains 12 for a step down towards its
    // goal and 36 for one sideways, while a MoveUpMonster loses 6 or 18 for the same approach.
    const auto nearer = [&](const std::vector<GoalCell>& cells) {
        return static_cast<float>(distanceTo(cells, from.arrayRef, 3) - distanceTo(cells, to.arrayRef, 3));
    };
    if (from.holds(PieceKind::Treasure)) return 12 * nearer(wc().treasureGoal);
    if (from.holds(PieceKind::MoveUpMonster)) return -6 * nearer(wc().upMonsterGoal);
    return 0;
}

}  // namespace crumb
