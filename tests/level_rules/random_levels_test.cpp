// The bot and a hasty player play random levels. RANDOM_LEVELS=2000 in the environment makes the long search that
// .ci/run does.
#include <cstdlib>

#include "kinds/panels/chocolate_panel.h"
#include "kinds/panels/flower_panel.h"
#include "level_screen/boosters/booster_table.h"
#include "level_screen/boosters/property_control.h"
#include "levels/make.h"
#include "platform/scene/world.h"
#include "playtest/bot/bot.h"
#include "support/random_recipe.h"
#include "support/random_swap.h"
#include "support/test_level.h"

namespace crumb {
namespace {

// Without the variable 24 levels are played, enough for an everyday run. Text that does not start
// with a number makes stoi throw.
int levelCount() {
    const char* wanted = std::getenv("RANDOM_LEVELS");
    return wanted ? std::stoi(wanted) : 24;
}

// Throws where an EXPECT would let the level play on, so the first disagreement ends it and the
// board is printed as it stood.
void require(bool holds, std::string_view list) {
    if (!holds) throw std::runtime_error(fmt::format("{} does not agree with the board", list));
}

// Gathers the pieces of these kinds from the board and compares them in any order. A missing, a
// stale and a doubled entry all fail, since the two lists must match one to one.
void checkList(std::string_view name, const PieceList& list, std::initializer_list<PieceKind> kinds) {
    PieceList onBoard;
    for (const Board* cell : gm().board) {
        if (std::ranges::any_of(kinds, [&](PieceKind kind) { return cell->holds(kind); })) {
            onBoard.push_back(cell->piece());
        }
    }
    require(std::ranges::is_permutation(list, onBoard), name);
}

// Looks in one direction only: each listed panel must still carry the layer. A layer on the board
// that is not in the list passes here.
void checkList(std::string_view name, const PanelList& list, PanelKind kind) {
    require(std::ranges::all_of(list, [kind](const BoardPanel* panel) { return panel->findLayer(kind); }), name);
}

long layersLeft(PanelKind kind) {
    return std::ranges::count_if(gm().board, [kind](const Board* cell) { return cell->panel.findLayer(kind); });
}

/// Looks at the rules' lists and counters once after every move.
class ListWatch final : public Component {
    void onUpdate() override {
        // Lists may lag behind while things are still moving, so they are compared only at rest.
        if (gm().moves == checkedMove_ || !gm().isAtRest()) return;
        checkedMove_ = gm().moves;
        checkList("treasureList", wc().treasureList, {PieceKind::Treasure});
        checkList("upMonsterList", wc().upMonsterList, {PieceKind::MoveUpMonster});
        checkList("pop pieces", popPieces(), {PieceKind::PopOff, PieceKind::PopOn});
        checkList("crystal balls", crystalBalls(), {PieceKind::CrystalBall});
        checkList("roaming monsters", roamingMonsters(), PanelKind::RandomMonster);
        checkList("chocolate", chocolate().chocolates, PanelKind::Chocolate);
        checkList("octopuses", chocolate().octopuses, PanelKind::Octopus);
        checkList("flowers", flowerPots().flowers, PanelKind::Flower);
        checkList("ColorJellyList", wc().ColorJellyList, PanelKind::ColorJelly);
        // The shade list and its count are compared only in levels that have this goal.
        if (wc().isClearShadedGame) checkList("shadeList", wc().shadeList, PanelKind::Shaded);

        checkCount("needColorJelly", wc().needColorJelly, PanelKind::ColorJelly);
        checkCount("randomMonsterNeed", wc().randomMonsterNeed, PanelKind::RandomMonster);
        checkCount("christmasTreeRequiredNeed", wc().christmasTreeRequiredNeed, PanelKind::ChristmasTree);
        if (wc().isClearShadedGame) checkCount("shadesRequiredNeed", wc().shadesRequiredNeed, PanelKind::Shaded);
    }

    /// While a goal is open, it falls by one for each layer that goes.
    void checkCount(std::string_view name, int need, PanelKind kind) {
        // The board may hold more layers than the goal asks for, and that surplus must stay the
        // same. With 10 layers and a need of 8 it is 2; after three are gone, 7 less 5 is still 2.
        // The first look stores the surplus, later ones compare with it. Once the need is down to
        // 0 the comparison no longer counts.
        const long spare = layersLeft(kind) - need;
        require(spare == spareLayers_.try_emplace(kind, spare).first->second || need <= 0, name);
    }

    // Matches no count of moves, so the board is looked at before the first move as well.
    int checkedMove_ = -1;
    std::map<PanelKind, long> spareLayers_;
};

using RandomLevel = testing::TestWithParam<int>;

void useBooster(Random& random) {
    PropertyControl& boosters = *world().findAll<PropertyControl>().front();
    const Board& target = *random.pick(gm().board);
    const int tag = random.pick(kBoosters).tag;
    // Puts one in stock first, so that the use does not depend on what earlier levels left over.
    findBooster(tag)->add(1);
    switch (tag) {
        case kRefreshTag: return boosters.ReFresh();
        case kOneCellTag: return boosters.BoomOne(target.arrayRef);
        case kAreaTag: return boosters.BoomNine(target.arrayRef);
        case kRowTag: return boosters.BoomHorizontal(target.arrayRef.y);
        // Every tag not named above ends up here, so a new entry in kBoosters needs a case of its
        // own or it will be played as the column booster.
        default: return boosters.BoomVertical(target.arrayRef.x);
    }
}

/// The bot waits for a board at rest. A player may act as soon as input opens, with effects still under way.
void playHastily(TestLevel& level, std::uint64_t seed) {
    constexpr int kActions = 60;
    constexpr int kFramesToReact = 12;
    Random random{seed};
    for (int action = 1; action <= kActions && !hasLevelEnded() && !testing::Test::HasFailure(); ++action) {
        const bool boosts = random.range(0, 4) == 0;
        // One finger cannot reach a booster while its swap is still sliding.
        if (boosts) level.wait(1.5F * gm().gemSwitchSpeed);
        // The random draw delays the action by a varying number of looks after input opens, so
        // that actions fall into different stages of the effects. The end of the level also ends
        // the wait, because input may then never open again.
        level.waitFor("input to open", [&] {
            const bool open = boosts
                                  ? gm().canSwap() && gm().isMoving() == 0 && gm().gameState() == GameState::GameActive
                                  : gm().takesInput();
            return hasLevelEnded() || (open && random.range(0, kFramesToReact) == 0);
        });
        // The level can end during the wait, and then there is nothing left to act on.
        if (hasLevelEnded()) return;
        if (boosts) {
            useBooster(random);
        } else {
            const auto [from, to] = randomSwap(random);
            gm().draggedFromHere(from, to);
        }
        // ListWatch compares only at rest, which hasty play may seldom reach. A pause after every
        // fourth action gives it the chance.
        if (action % 4 == 0) level.settle();
    }
}

void playRandomLevel(int number, void (*play)(TestLevel&, std::uint64_t seed)) {
    // One number seeds the recipe, the level and the hasty player, so a failing test can be
    // repeated from its number alone. The trace adds the recipe text to each failure.
    const auto seed = static_cast<std::uint64_t>(number);
    const std::string text = randomRecipe(seed);
    SCOPED_TRACE(text);
    const Recipe recipe = parseRecipes(text, "random").front();
    TestLevel level{
        bake(recipe),
        {.hexagon = recipe.hexagons, .search = true, .settle = false, .seed = seed, .adjust = [](LevelScene& scene) {
             // Added while the level is being set up, so the watch is there from the start of
             // play.
             scene.levelObject.add<ListWatch>();
         }}};
    try {
        play(level, seed);
    } catch (const std::exception& fault) {
        // Turns a throw into a failure of this level with the board as it was, and the other seeds
        // are still played.
        ADD_FAILURE() << fault.what() << "\n" << TestLevel::picture();
    }
}

TEST_P(RandomLevel, IsPlayedToItsEndWithoutAFault) {
    // The bot takes no seed here, as its level is already fixed by the number.
    playRandomLevel(GetParam(), [](TestLevel& level, std::uint64_t /*seed*/) { playLevel(level); });
}

TEST_P(RandomLevel, StandsAHastyPlayerWithBoosters) {
    playRandomLevel(GetParam(), playHastily);
}

// Range leaves out its end, so 24 levels mean the seeds 0 to 23. The count is read while the tests
// are being registered, so the variable must be set before the program starts.
INSTANTIATE_TEST_SUITE_P(Seed, RandomLevel, testing::Range(0, levelCount()));

}  // namespace
}  // namespace crumb
