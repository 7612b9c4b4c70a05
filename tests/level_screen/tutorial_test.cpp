#include "board_engine/game_manager.h"
#include "level_screen/tutorial/guide_manager.h"
#include "player_data/game_data_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/level_play.h"
#include "support/played_game.h"

namespace crumb {
namespace {

const GuideStep& currentStep() {
    return *GuideTypeData::step(Guidedata::current_level, Guidedata::current_guide_level);
}

void awaitStep(PlayedGame& game, int level, int step) {
    const std::string_view words = GuideTypeData::step(level - 1, step - 1)->text;
    game.waitFor("the step", [&] { return game.showsText(words) && isBoardReady(); });
}

TEST(Tutorial, EachIsPlayedToItsEndAndNotShownAgain) {
    for (int level = 1; level <= kLevelCount; ++level) {
        if (GuideTypeData::steps(level - 1).empty()) continue;
        SCOPED_TRACE(level);
        PlayedGame game;
        openLevelScene(game, level);
        playLevel(game);
        EXPECT_EQ(Prefs::getInt("GuideDatas_guide_level", -1), level - 1);

        openLevelScene(game, level);
        game.wait(3);
        EXPECT_FALSE(Guidedata::guide_state);
        EXPECT_FALSE(game.shown("obj_bg"));
    }
}

TEST(Tutorial, AcceptsOnlyTheGuidedSwapAndShowsNoHint) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    game.wait(8);
    EXPECT_TRUE(gm().suggestObj.empty());

    dragPiece(game, {5, 5}, {6, 5});
    game.wait(1);
    EXPECT_EQ(gm().moves, 0);
    dragPiece(game, {3, 2}, {3, 3});
    game.wait(0.5F);
    EXPECT_EQ(gm().moves, 1);
    EXPECT_FALSE(game.shown("obj_bg"));
    EXPECT_EQ(Guidedata::guide_and_level, -1) << "saved before its last step";
}

TEST(Tutorial, TheShuffleWorksDuringAStepAndBringsNoHint) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    game.script("tap property_ref\nwait 9");
    EXPECT_EQ(PropertyData::property_num_ref, 0);
    EXPECT_TRUE(gm().suggestObj.empty());
}

TEST(Tutorial, LeftHalfWayItIsNeitherSavedNorStillRunningOnTheMap) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    game.script("back\ntap ExitButton\ntap ExitGame\nwait 0.5");
    EXPECT_FALSE(Guidedata::guide_state);
    EXPECT_EQ(Guidedata::guide_and_level, -1);
}

TEST(Tutorial, ALiftedCellShowsWhicheverPieceIsInItNow) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    gm().destroyInTime({3, 1}, 0, 0);
    game.wait(2);
    for (const Board* cell : gm().board) {
        if (!cell->isFilled()) continue;
        const bool lifted = std::ranges::count(currentStep().lifted, GuideCell{cell->arrayRef.x, cell->arrayRef.y}) > 0;
        EXPECT_EQ(cell->piece()->thisPiece->sortingOrder, lifted ? GuideManager::kLiftedOrder : 0);
    }
}

TEST(Tutorial, OffersTheNextButtonWhenTheGuidedSwapCannotBeMade) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    EXPECT_FALSE(game.shown("ShowNextGuide"));
    gm().iBoard({3, 3}).panel.addType(&gm().panelKind(PanelKind::Locked), 1);
    game.tap("ShowNextGuide");
    awaitStep(game, 1, 2);
    EXPECT_TRUE(game.shown("obj_thumb"));
}

}  // namespace
}  // namespace crumb
