/*
 * Damages level files in XML and checks that the reader either takes them or refuses them with its
 * own error. The good inputs are baked from random recipes with fixed seeds. Now and then an
 * accepted level is written, read and written again for comparison, and then opened in the level
 * scene for a monkey.
 */
#include "board_engine/game_manager.h"
#include "fuzz/fuzzer.h"
#include "level_rules/level_file_manager.h"
#include "levels/make.h"
#include "playtest/bot/bot.h"
#include "playtest/journeys/monkey.h"
#include "playtest/level_play.h"
#include "scenes/level/level_scene.h"
#include "support/played_game.h"
#include "support/random_recipe.h"

namespace crumb {
namespace {

std::vector<std::string> goodLevels() {
    std::vector<std::string> files;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        files.push_back(LevelMapManager::toXml(bake(parseRecipes(randomRecipe(seed), "random").front())));
    }
    return files;
}

bool readLevel(const std::string& xml) {
    try {
        // Only LevelFileError is a refusal; any other exception goes on to the fuzzer and counts
        // as a fault.
        LevelMapManager::fromXml(xml);
        return true;
    } catch (const LevelFileError&) {
        return false;
    }
}

/// It need not be fair or even playable, but it must be written as it was read, and bring nothing down.
void playAcceptedLevel(const std::string& xml) {
    const LevelFile level = LevelMapManager::fromXml(xml);
    const std::string written = LevelMapManager::toXml(level);
    // The first writing is the measure, not the input, whose damaged text may be laid out
    // differently.
    EXPECT_EQ(LevelMapManager::toXml(LevelMapManager::fromXml(written)), written);

    PlayedGame game;
    skipTutorials();
    levelOverride().level = level;
    // Sizes divisible by 4 get the hexagon board; taken from the input, the choice is the same in
    // a replay.
    levelOverride().boardType = xml.size() % 4 == 0 ? BoardType::Hexagon : BoardType::Square;
    openLevelScene(game, kGuestLevelNumber);
    game.wait(3);
    Footprints footprints;
    Monkey monkey{game, xml.size(), footprints};
    for (int antic = 0; antic < 30 && isLevelOpen(); ++antic) monkey.act();
}

TEST(Fuzz, LevelFile) {
    fuzz({.goodInputs = goodLevels(), .read = readLevel, .play = playAcceptedLevel});
}

}  // namespace
}  // namespace crumb
