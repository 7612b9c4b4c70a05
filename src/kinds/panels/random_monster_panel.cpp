/*
 * Lets the listed monsters roam after a move and settles the defeat of one. afterMove() hands them
 * to roam(), which counts down the rest, heals, and lets stepOnto() carry the monster to a random
 * free neighbour if it can be reached. The lists monsters and restingMoves run in parallel, so one
 * index serves both.
 */
#include "kinds/panels/random_monster_panel.h"

#include "platform/core/random.h"

namespace crumb {
namespace {

constexpr float kStepSeconds = 1.5F;

}  // namespace

Routine RandomMonsterPanel::afterMove() {
    co_await nextFrame();
    // A step changes the list during the loop, so a copy is walked; a monster that rejoins at the
    // end is not moved twice.
    for (BoardPanel* monster : std::vector<BoardPanel*>{monsters}) {
        if (monster->is(PanelKind::RandomMonster)) roam(*monster);
    }
}

void RandomMonsterPanel::roam(BoardPanel& monster) {
    // The monster has to be in the list for this index to exist. A hit sets 2: two calls count it
    // down to 1 and 0, and the third heals the monster and may move it.
    int& rest = restingMoves[std::ranges::find(monsters, &monster) - monsters.begin()];
    if (rest > 0) {
        --rest;
        return;
    }
    if (monster.durability() == kMonsterHurt) monster.setStrength(kMonsterUnhurt);
    const std::vector<Board*> free = wc().freeNeighbours(monster);
    Board* target = free.empty() ? nullptr : playRandom().pick(free);
    if (target && isReachable(target->arrayRef)) stepOnto(*target, monster.master());
}

void RandomMonsterPanel::stepOnto(Board& target, Board& from) const {
    // The strength is read here, before the old cell is reset to 0.
    target.panel.addType(&gm().panelKind(PanelKind::RandomMonster), from.panel.durability());
    from.panel.setType(gm().panelKind(PanelKind::Basic), 0, 0);
    // What the monster stood on is the top again, and as strong again as it was: the monster leaves its mark.
    const PanelInfo stoodOn = from.panel.pi.front();
    from.panel.addType(stoodOn.pnd, stoodOn.durability);

    sounds().randomMonster_move.play();
    if (Node* figure = target.panel.frontPanel()) {
        const Vec3 end = figure->position();
        figure->setPosition({Vec2{from.position}, end.z});
        moveTo(*figure, end, kStepSeconds).ease(Ease::InOutElastic);
    }
    gm().unsettle();
}

void RandomMonsterPanel::defeat(BoardPanel& bp) {
    --wc().randomMonsterNeed;
    bp.durability() = 0;
    onPanelDestroy(bp);
    const Board& cell = bp.master();
    if (!wc().isRandomMonsterGame) {
        effects().doAnim(animType::RANDOMMONSTERDEAD, cell.arrayRef);
    } else if (cell.piece()->thisPiece) {
        collectGoalItem(GoalKind::RandomMonster, cell.piece()->worldPosition());
    } else {
        // With no object to fly to the goal, the count is raised directly.
        ++screen().typeCurrentCount;
        wc().UpdateUICountLabel();
    }
    gm().unsettle();
}

}  // namespace crumb
