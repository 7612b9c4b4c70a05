/*
 * Tests play by script, where each move is named, and play by the bot, which chooses its own. The
 * script tests save a drawn level as a file, run lines against it and compare the JSON that
 * `state` prints. The bot tests check which swap it picks for each kind of goal, and that a batch
 * of runs reports in order and can be repeated. In the JSON a cell is found by column and then by
 * row from the bottom, and colours count from 0 in the order b, y, g, r, n, p.
 */
#include <sstream>

#include "level_rules/level_file_manager.h"
#include "playtest/bot/bot_runs.h"
#include "playtest/bot/choice.h"
#include "support/test_level.h"

namespace crumb {
namespace {

using Json = nlohmann::json;

/// A file with a 7 by 7 board on which 12 blue pieces are to be collected.
std::string writeColourLevel(const std::filesystem::path& folder, int moves) {
    LevelFile level = LevelFile::blank(7, 7, 5);
    level.target.isScoreGame = false;
    level.target.isMaxMovesGame = level.target.isGetTypesGame = level.target.typeEndsGame = true;
    level.target.allowedMoves = moves;
    // 500 pieces are far beyond what one move brings, so the level with a single move is there to
    // be lost.
    level.target.numToGet[0] = moves > 1 ? 12 : 500;
    // The number of moves names the file, so two levels in one folder need different numbers.
    const auto file = folder / fmt::format("{} moves.xml", moves);
    LevelMapManager::CreateLevelMapXmlFile(level, file);
    return file;
}

TEST(BoardScript, PlaysALevelFile) {
    PlayedGame game;
    const auto file = game.dataFolder() / "row.xml";
    LevelMapManager::CreateLevelMapXmlFile(drawLevel("g r g y n / b b y b :rock2 / g g p g p"), file);
    const Json level = game.script("level " + file.string() + "\nwait 3\nsettle\nswap 3 1 2 1\nsettle\nstate")["level"];
    EXPECT_EQ(level["state"], "GameActive");
    EXPECT_EQ(level["score"], 96);
    EXPECT_EQ(level["moves"], 1);
    EXPECT_EQ(level["won"], false);
    // The swap lined up three b in row 1. They are gone, the pieces above fell into their place,
    // and the lid lets nothing new in: the top row is empty at column 0, and the r from above is
    // now at column 1 of row 1.
    EXPECT_EQ(level["cells"][0][2]["piece"], -1);
    EXPECT_EQ(level["cells"][1][1], (Json{{"piece", 0}, {"colour", 3}, {"panel", 0}, {"durability", 0}}));
    EXPECT_EQ(level["cells"][4][1]["panel"], 4);
    // The board has columns 0 to 4, so this swap leads off its edge.
    EXPECT_THROW(game.script("swap 4 0 5 0"), std::runtime_error);
    EXPECT_THROW(game.script("level 999"), std::runtime_error);
}

TEST(BoardScript, SwapsBackForFreeAndTakesTwoTapsForASwap) {
    PlayedGame game;
    const auto file = game.dataFolder() / "taps.xml";
    LevelMapManager::CreateLevelMapXmlFile(drawLevel("r n p n r / n p r p n / b b y b g"), file);
    const auto colours = [](const Json& level) {
        std::vector<int> row;
        for (int x = 0; x < 5; ++x) row.push_back(level["cells"][x][0]["colour"]);
        return row;
    };
    // The short wait catches the swap before it is undone: b and g have changed places, which
    // lines up nothing, and "b b y g b" reads 0 0 1 2 0. Once settled, the old order is back and
    // no move is spent.
    const Json there =
        game.script("level " + file.string() + "\nwait 3\nsettle\nswap 3 0 4 0\nwait 0.1\nstate")["level"];
    EXPECT_THAT(colours(there), testing::ElementsAre(0, 0, 1, 2, 0));
    const Json back = game.script("settle\nstate")["level"];
    EXPECT_EQ(back["moves"], 0);
    EXPECT_EQ(back["score"], 0);
    EXPECT_THAT(colours(back), testing::ElementsAre(0, 0, 1, 0, 2));
    // A swap from a cell to itself is a touch that lets go where it began.
    const Json tapped = game.script("swap 3 0 3 0\nswap 2 0 2 0\nsettle\nstate")["level"];
    EXPECT_EQ(tapped["moves"], 1);
    EXPECT_EQ(tapped["score"], 96);
    EXPECT_EQ(tapped["state"], "GameActive");
    // The two taps exchanged y and b and so lined up three b. These went, and n, p, r dropped from
    // row 1 to stand beside y and g.
    EXPECT_THAT(colours(tapped), testing::ElementsAre(4, 5, 3, 1, 2));
}

TEST(Bot, PursuesEachKindOfGoal) {
    struct Case {
        const char* name;
        const char* goalSide;
        void (*goal)(LevelTarget&);
        bool threatens = false;  ///< Then it is worth going for without the goal too.
    };
    // clang-format off
    const Case cases[] = {
        {"colour", "g g y g n", [](LevelTarget& t) { t.isGetTypesGame = true, t.numToGet[2] = 9; }},
        {"roaming monster", "n:monster3 g g y g", [](LevelTarget& t) { t.isRandomMonsterGame = true, t.randomMonsterNeed = 1; }},
        {"treasure", "n p n p T / n g y g g", [](LevelTarget& t) { t.isTreasureGame = true, t.spawnTreasuerType = {1}, t.treasureGoal = {{4, 0}}; }},
        {"shade", "g:shade g y g n", [](LevelTarget& t) { t.isClearShadedGame = true, t.shadesRequiredNeed = 1; }},
        {"boss", ":boss3 g g y g", [](LevelTarget& t) { t.isBossGame = true, t.totalbloodcount = 30; }},
        {"climbing monster", "g g^ y g n", [](LevelTarget& t) { t.isUpMonsterGame = true, t.upMonsterCollected = {0, 0, 1}; }, true},
        {"lollipop", "L g g y g", [](LevelTarget& t) { t.isLollipopGame = true, t.lollipopNeed = 1; }},
        {"tree", ":tree g g y g", [](LevelTarget& t) { t.isChristmasTreeGame = true, t.christmasTreeRequiredNeed = 1; }},
        {"colour jelly", ":cjelly3 g g y g", [](LevelTarget& t) { t.isColorJellyGame = true, t.needColorJelly = 1; }},
        {"line special", "g g- y g n", [](LevelTarget& t) { t.isCollectSpecialHV = true, t.SpecialHVNeed = 1; }},
        {"bomb", "g g* y g n", [](LevelTarget& t) { t.isCollectSpecialBoom = true, t.SpecialBoomNeed = 1; }},
        {"colour bomb", "@ y n y n", [](LevelTarget& t) { t.isCollectSpecialRainbow = true, t.SpecialRainbowNeed = 1; }},
        {"silver coin", "$ g g y g", [](LevelTarget& t) { t.isSilverCoinGame = t.isCollectSilverCoin = true, t.silverCoinNeed = 1; }},
        {"chocolate", ":choc g g y g", [](LevelTarget& t) { t.isCollectChocolate = true, t.chocolateNeed = 1; }},
        {"countdown bomb", "g g! y g n", [](LevelTarget& t) { t.BoomMoves = 2; }, true},
    };
    // clang-format on
    // The goal side's move is in row 3.
    for (const Case& c : cases) {
        // Both halves are needed: a bot that liked row 3 for some other reason would pass with the
        // goal alone.
        for (const bool asked : {true, false}) {
            if (!asked && c.threatens) continue;
            // The other move lies lower, which the bot likes when all else is equal, and hits two rocks.
            TestLevel level{fmt::format("{} / :pit :pit :pit :pit :pit / n :rock2 b p n / b b r :rock2 p", c.goalSide),
                            {.edit = [&](LevelFile& file) {
                                file.target.isScoreGame = false;
                                file.target.chanceToSpawn = 0;
                                if (asked) c.goal(file.target);
                            }}};
            // The pits in row 2 part the two halves, so the row where the swap starts tells which
            // side the bot chose.
            EXPECT_EQ(chooseSwap()->from.y == 3, asked) << c.name << (asked ? "" : " unasked");
        }
    }
}

TEST(Bot, ReportsEachRunInOrderAndTheSameSeedPlaysTheSame) {
    const TemporaryFolder folder;
    const std::string easy = writeColourLevel(folder.path(), 25);
    // Four levels with two runs each give eight results: 0 and 1 for the easy level, 2 and 3 for
    // the single move, 4 and 5 for the level that does not exist, 6 and 7 for the easy one again.
    const BotRuns request{.levels = {easy, writeColourLevel(folder.path(), 1), "999", easy}, .runs = 2, .jobs = 2};
    std::stringstream out;
    // Level 999 makes the call throw, yet the results of all eight runs must have been written by
    // then.
    EXPECT_THROW(playBotRuns(request, {.dataFolder = {}, .seed = 7}, out), std::runtime_error);

    std::vector<Json> runs;
    for (std::string line; std::getline(out, line);) runs.push_back(Json::parse(line));
    // Ends the test on a wrong count, as the indexes below would otherwise run past the end.
    ASSERT_EQ(runs.size(), 8U);
    EXPECT_EQ(runs[0]["result"], "won");
    EXPECT_GT(runs[0]["stars"], 0);
    EXPECT_EQ(runs[1]["seed"], 8);
    EXPECT_EQ(runs[2]["result"], "lost");
    EXPECT_EQ(runs[4]["result"], "fault");
    EXPECT_EQ(runs[4]["level"], 999);
    // Runs 0 and 6 play the same file, each as the first of its pair and so with seed 7; the
    // second of a pair has seed 8.
    for (const auto* field : {"score", "moves", "game_seconds"}) EXPECT_EQ(runs[0][field], runs[6][field]);
}

}  // namespace
}  // namespace crumb
