// The bot plays random levels. RANDOM_LEVELS=2000 in the environment makes a long search of it.
#include <cstdlib>

#include "levels/make.h"
#include "playtest/bot/bot.h"
#include "support/random_recipe.h"
#include "support/test_level.h"

namespace crumb {
namespace {

int levelCount() {
    const char* wanted = std::getenv("RANDOM_LEVELS");
    return wanted ? std::stoi(wanted) : 24;
}

void require(bool holds, std::string_view list) {
    if (!holds) throw std::runtime_error(fmt::format("{} does not agree with the board", list));
}

void checkList(std::string_view name, const PieceList& list, std::initializer_list<PieceKind> kinds) {
    PieceList onBoard;
    for (const Board* cell : gm().board) {
        if (std::ranges::any_of(kinds, [&](PieceKind kind) { return cell->holds(kind); })) {
            onBoard.push_back(cell->piece());
        }
    }
    require(std::ranges::is_permutation(list, onBoard), name);
}

void checkList(std::string_view name, const PanelList& list, PanelKind kind) {
    require(std::ranges::all_of(list, [kind](const BoardPanel* panel) { return panel->findLayer(kind); }), name);
}

long layersLeft(PanelKind kind) {
    return std::ranges::count_if(gm().board, [kind](const Board* cell) { return cell->panel.findLayer(kind); });
}

/// Looks at the rules' lists and counters once after every move.
class ListWatch final : public Component {
    void onUpdate() override {
        if (gm().moves == checkedMove_ || !gm().isAtRest()) return;
        checkedMove_ = gm().moves;
        checkList("treasureList", wc().treasureList, {PieceKind::Treasure});
        checkList("upMonsterList", wc().upMonsterList, {PieceKind::MoveUpMonster});
        checkList("PopList", wc().PopList, {PieceKind::PopOff, PieceKind::PopOn});
        checkList("CrystalBallList", wc().CrystalBallList, {PieceKind::CrystalBall});
        checkList("randomMosnsterList", wc().randomMosnsterList, PanelKind::RandomMonster);
        checkList("chocolatePanelList", wc().chocolatePanelList, PanelKind::Chocolate);
        checkList("octopusList", wc().octopusList, PanelKind::Octopus);
        checkList("flowerList", wc().flowerList, PanelKind::Flower);
        checkList("ColorJellyList", wc().ColorJellyList, PanelKind::ColorJelly);
        if (wc().isClearShadedGame) checkList("shadeList", wc().shadeList, PanelKind::Shaded);

        checkCount("needColorJelly", wc().needColorJelly, PanelKind::ColorJelly);
        checkCount("randomMonsterNeed", wc().randomMonsterNeed, PanelKind::RandomMonster);
        checkCount("christmasTreeRequiredNeed", wc().christmasTreeRequiredNeed, PanelKind::ChristmasTree);
        if (wc().isClearShadedGame) checkCount("shadesRequiredNeed", wc().shadesRequiredNeed, PanelKind::Shaded);
    }

    /// While a goal is open, it falls by one for each layer that goes.
    void checkCount(std::string_view name, int need, PanelKind kind) {
        const long spare = layersLeft(kind) - need;
        require(spare == spareLayers_.try_emplace(kind, spare).first->second || need <= 0, name);
    }

    int checkedMove_ = -1;
    std::map<PanelKind, long> spareLayers_;
};

using RandomLevel = testing::TestWithParam<int>;

TEST_P(RandomLevel, IsPlayedToItsEndWithoutAFault) {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    const std::string text = randomRecipe(seed);
    const Recipe recipe = parseRecipes(text, "random").front();
    TestLevel level{
        bake(recipe),
        {.hexagon = recipe.hexagons, .search = true, .settle = false, .seed = seed, .adjust = [](LevelScene& scene) {
             scene.levelObject.add<ListWatch>();
         }}};
    try {
        playLevel(level);
    } catch (const std::exception& fault) {
        ADD_FAILURE() << fault.what() << "\n" << text << TestLevel::picture();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomLevel, testing::Range(0, levelCount()));

}  // namespace
}  // namespace crumb
