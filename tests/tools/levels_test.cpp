// Recipes, and the level files made from them.
#include <sstream>

#include "level_rules/level_file_manager.h"
#include "level_rules/level_index.h"
#include "levels/make.h"
#include "platform/assets/asset_folder.h"
#include "playtest/bot/bot.h"
#include "playtest/level_play.h"
#include "process.h"
#include "support/test_level.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::filesystem::path kProject = SOURCE_FOLDER;
const std::string kHead = "level 3; colours b y g r; moves 9; goals b 5\n";

// Bakes the first level of the text only. The text must hold one, since `front()` of an empty
// vector is undefined.
LevelFile baked(const std::string& text) {
    return bake(parseRecipes(text, "recipe").front());
}

// Gives the message of a `RecipeError`, or "accepted" when nothing was thrown, so that a mistake
// which slips through shows up as a readable mismatch. Other exceptions pass on to the test.
std::string refusal(const std::string& text) {
    try {
        parseRecipes(text, "f.txt");
    } catch (const RecipeError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(Recipe, TheDrawingLiesInsideARingOfFiller) {
    TestLevel level{baked(kHead + "  #  b-S2L_  @@  N  N\n  Gp | y?D1  ll  N  N\n  R3  .!M  e  g^I1  rO1 // a remark\n"
                                  "goals g^ 1; colours b y g r"),
                    {.settle = false}};
    // Cells are given as column and row from the bottom left, with the ring counted as 0. The
    // drawing's top row is therefore y 3: `b-S2L_`, second in it, is at {2, 3}, and `R3`, first in
    // the bottom row, is at {1, 1}.
    EXPECT_EQ(level.picture({2, 3}), "b-:shade2:lock");
    EXPECT_EQ(level.picture({3, 3}), "&");
    EXPECT_EQ(level.picture({1, 2}), ":cjelly6");
    EXPECT_EQ(level.picture({2, 2}), "y%:slate");
    EXPECT_EQ(level.picture({1, 1}), ":rock3");
    EXPECT_EQ(level.picture({4, 1}), "g^:enter");
    EXPECT_TRUE(level.at({2, 2}).panel.isFaceDown());
    // The `|` between `Gp` and `y?D1` takes up no column, so `y?D1` is still at x 2.
    EXPECT_TRUE(gm().subPanelV(2, 3).isSolid());
    EXPECT_TRUE(gm().subPanelH(2, 2).isSolid());
    // The four `N` cells span {4, 2} to {5, 3}; this is their lower left one.
    EXPECT_EQ(level.at({4, 2}).panel.skinTag, 3);
    EXPECT_EQ(level.at({0, 1}).panel.durability(), 9);
    // The drawing is 5 cells by 3, and the ring adds one on each side: 7 by 5.
    EXPECT_EQ(gm().boardWidth, 7);
    EXPECT_EQ(gm().boardHeight, 5);
}

TEST(Recipe, ExitsAndClimberGoalsAreTheEndsOfTheColumnsUnlessMarked) {
    const std::string head = kHead + "goals x2 1, r^ 1\n";
    const LevelTarget plain = baked(head + "  . #\n  . .\n  X R\n").target;
    // Column 1 ends at y 2, above the `X`, while `R` still counts as the end of column 2, at y 1.
    // At the top, `#` shortens column 2 in the same way, so its upper end is y 2 and not 3.
    EXPECT_THAT(plain.treasureGoal, ElementsAre(GoalCell{1, 2}, GoalCell{2, 1}));
    EXPECT_THAT(plain.upMonsterGoal, ElementsAre(GoalCell{1, 3}, GoalCell{2, 2}));
    const LevelTarget marked = baked(head + "  .~ .\n  . Sv\n").target;
    // One marked cell replaces the ends of both columns: `Sv` is the only exit and `.~` the only
    // climber goal.
    EXPECT_THAT(marked.treasureGoal, ElementsAre(GoalCell{2, 1}));
    EXPECT_THAT(marked.upMonsterGoal, ElementsAre(GoalCell{1, 2}));
}

TEST(Recipe, AMistakeIsReportedWithItsFileAndLine) {
    for (const auto& [rest, reason] : std::vector<std::pair<std::string, std::string>>{
             {"", "f.txt:1: the level has no drawing"},
             {". . .", "f.txt:2: '.' is no setting"},
             {"moves ten", "f.txt:2: 'ten' is not a number"},
             {"goals cake 3", "f.txt:2: 'cake' is none of the goals"},
             {"  . . .\n  . .", "f.txt:3: this row has 2 cells"},
             {"  . Sb", "f.txt:2: cell 'Sb': 'b' means nothing here"},
             {"  bR", "f.txt:2: cell 'bR': this cell holds no piece"},
             {"  R4", "R takes a number from 1 to 3"},
             {"  . . .\n  y y* yL", "f.txt:3: cell (1, 1): a line of three"},
             {"hexagons\n  . . y\n  y y .", "a line of three"},
             {"  N N N\n  N N N", "a snowman covers two by two cells"},
             {"  A1 B2", "portal 1 needs one entrance and one exit"},
             {"  . D . >", "cannot ride a conveyor"},
             {"fuse 7\n  b!", "'fuse' only with 'spawn countdown'"},
             {"  2", "there is no such 'mix'"},
             {"goals p 4\n  p .", "the goal 'p' asks for 4, but the level offers 1"},
             {"  .\nlevel 4; colours b y g; moves 9; goals shade 5\n  S S S S S",
              "f.txt:3: three stars need 6 goal items"},
         }) {
        EXPECT_THAT(refusal(kHead + rest), HasSubstr(reason));
    }
}

TEST(MakeLevels, WritesAFileALevelAndTheIndex) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "a.txt", "level 3; hexagons; weapon; colours b y t; moves 9; goals boss 20, k 6\n  K .");
    writeFile(folder.path() / "b.txt", "level 1; colours b y g r; seconds 9; goals r 20, y 20\n  . .");
    makeLevels(readRecipes(folder.path()), folder.path() / "made");

    const LevelIndex index = LevelIndex::fromJson(readFile(folder.path() / "made/index.json").value());
    // The index keeps a place for every number up to the highest, so level 2, which has no recipe,
    // is an empty string.
    EXPECT_THAT(index.levelTarget, ElementsAre("1,2,4-20,2-20", "", "2,2,13-1,28-6"));
    EXPECT_THAT(index.hexagonLevels, ElementsAre(3));
    const LevelFile third = LevelMapManager::readLevelMapXmlFile(folder.path() / "made/3.xml");
    EXPECT_EQ(third.target.totalbloodcount, 20);
    // The recipe names only three colours, yet the file has the full number of slots.
    EXPECT_EQ(third.info.NumOfActiveType, kColourSlots);

    // Played from its file, each level comes up on the grid of its recipe.
    for (const auto& [file, hexagons] : {std::pair{"made/3.xml", true}, {"made/1.xml", false}}) {
        Driver game;
        openLevel(game, (folder.path() / file).string(), false);
        EXPECT_EQ(gm().isHexagon(), hexagons) << file;
    }

    // `a.txt` already holds level 3, and this recipe claims it again. It is written last because
    // it makes the whole folder unreadable for `readRecipes`.
    writeFile(folder.path() / "c.txt", kHead + "  .");
    EXPECT_THAT([&] { readRecipes(folder.path()); },
                testing::ThrowsMessage<RecipeError>(HasSubstr("c.txt:1: level 3 is also at")));
}

TEST(ShippedLevels, ReadBackAsTheirRecipesMadeThem) {
    for (const Recipe& recipe : readRecipes(kProject / "assets/levels")) {
        const LevelFile made = bake(recipe);
        LevelFile read =
            LevelMapManager::fromXml(readTextAsset(fmt::format("LevelData/{}.xml", recipe.number)).value());
        // `fromXml` is given the text and not the file's name, so the number is filled in from the
        // recipe before the two are compared.
        read.info.LevelNumber = recipe.number;
        EXPECT_EQ(read.layout, made.layout) << recipe.number;
        EXPECT_EQ(LevelMapManager::toXml(read), LevelMapManager::toXml(made)) << recipe.number;
    }
}

TEST(LevelGuide, EveryExampleCanBePlayed) {
    std::istringstream guide{readFile(kProject / "docs/levels.md").value()};
    std::string examples;
    bool inside = false;
    for (std::string line; std::getline(guide, line);) {
        if (line.starts_with("```")) inside = !inside;
        // A line outside the fences, or a fence itself, becomes an empty line instead of being
        // dropped. The examples thus keep their line numbers, and a `RecipeError` points at the
        // right line of the guide.
        examples += inside && !line.starts_with("```") ? line + "\n" : "\n";
    }
    const std::vector<Recipe> recipes = parseRecipes(examples, "levels.md");
    // Without a lower bound, a guide whose fences were no longer recognised would leave the loop
    // empty and the test passing.
    EXPECT_GE(recipes.size(), 12);
    for (const Recipe& recipe : recipes) {
        TestLevel level{bake(recipe), {.hexagon = recipe.hexagons, .search = true}};
        EXPECT_NO_THROW(playLevel(level)) << recipe.number;
    }
}

// The campaign's figures: a level exactly 15 points under both of its neighbours is one of a chapter's hard levels,
// though 70% less 55% falls a hair short of 15 points in floating point.
TEST(CampaignFigures, AHardLevelExactlyFifteenPointsUnderItsNeighboursCounts) {
    const TemporaryFolder folder;
    std::string runs;
    for (int level = 1; level <= 270; ++level) {
        const bool hard = level == 37 || level == 44 || level == 51 || level == 58;
        for (int game = 0; game < 20; ++game) {
            // Of 20 games, 11 won are 55% and 14 won are 70%, so the hard levels lie exactly 15
            // points under the levels on either side.
            const bool won = game < (hard ? 11 : 14);
            // Doubled braces are how `fmt` writes a single one; each game becomes one JSON object
            // on a line of its own.
            runs += fmt::format(R"({{"level": {}, "seed": {}, "result": "{}", "moves": 10, "allowed_moves": 20, )"
                                R"("stars": {}}})"
                                "\n",
                                level, game, won ? "won" : "lost", won ? 3 : 0);
        }
    }
    ASSERT_TRUE(writeFile(folder.path() / "runs.jsonl", runs));
    Process figures{
        {"python3", (kProject / "tools/levels/campaign_figures.py").string(), (folder.path() / "runs.jsonl").string()}};
    ASSERT_EQ(figures.exitStatus(), 0) << figures.errors();
    const std::string printed = figures.output();
    // Chapter 2 has its four hard levels 7 apart; the other chapters have none.
    EXPECT_THAT(printed, Not(HasSubstr("chapter 2: dips")));
    // This shows that a chapter without dips does get such a line, which gives the missing line
    // for chapter 2 its meaning.
    EXPECT_THAT(printed, HasSubstr("chapter 3: dips at []"));
    EXPECT_THAT(printed,
                HasSubstr("| a dip of 15 points | every 5 to 10 levels, an easier one after | 1 of 9 chapters | no |"));
}

}  // namespace
}  // namespace crumb
