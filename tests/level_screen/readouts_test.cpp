// The level screen during play: goal slots, stars, counters and the bear.
#include "level_screen/screen_level.h"
#include "support/logged.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The goals are 20 and 15 of two colours and 3 lollipops, which makes the total of 38. A kind that
// the level does not ask for has no slot, and looking it up gives null.
TEST(GoalPanel, ListsTheGoalsInOrderAndTicksEachOnce) {
    ScreenLevel game;
    LevelFile level = ScreenLevel::asking(20, 30);
    level.target.numToGet[2] = 15;
    level.target.isLollipopGame = true;
    level.target.lollipopNeed = 3;
    game.open(level);
    GameUIManager& gum = game.gum();

    EXPECT_THAT(gum.typeList, ElementsAre(FieldsAre(GoalKind::Colour, 0, 20), FieldsAre(GoalKind::Colour, 2, 15),
                                          FieldsAre(GoalKind::Lollipop, -1, 3)));
    EXPECT_EQ(gum.typeTotalCount, 38);
    EXPECT_TRUE(gum.topTargetGroup[2]->active());
    EXPECT_EQ(game.textOf("count 1"), "15");
    EXPECT_EQ(gum.getSlotUIPostion(gum.lollipop_skin), gum.grouplist[2].get());
    EXPECT_EQ(gum.getSlotUIPostion(gum.boss_skin), nullptr);

    // The count reaches zero and then falls below it, as happens when more is collected than
    // needed. The tick and its sound must come with the first of these only.
    for (const int left : {0, -1}) {
        gum.changeTopTargetTypeLable(1, left);
        game.wait(0.5F);
    }
    EXPECT_TRUE(game.shown("enough 1"));
    EXPECT_FALSE(game.shown("count 1"));
    EXPECT_EQ(game.timesPlayed(sounds().misssionComplateOne), 1);
}

// The same easy board, with the colour goals turned off and 50 points asked for instead. The star
// bar follows collected pieces, so it stays at zero even though the level is won.
TEST(GoalPanel, AScoreLevelShowsItsScoreAndEarnsNoStars) {
    ScreenLevel game;
    LevelFile level = ScreenLevel::easy();
    level.target.isGetTypesGame = level.target.isMultiCollectGame = false;
    level.target.isScoreGame = true;
    level.target.scoreToReach = 50;
    game.open(level);
    EXPECT_TRUE(game.showsText("Score 50 points"));
    game.move();
    game.until("GameWinPanel");
    EXPECT_EQ(game.gum().ScoreLable->number(), gm().score);
    EXPECT_EQ(game.gum().starStatus, 0);
}

// Six colours and the lollipops make seven goals for six slots. The level has to run to its losing
// panel without the seventh finding a place.
TEST(GoalPanel, MoreGoalsThanSlotsStillPlay) {
    ScreenLevel game;
    LevelFile level = ScreenLevel::hopeless();
    std::fill_n(level.target.numToGet.begin(), 6, 50);
    level.target.isLollipopGame = true;
    game.play(level);
    game.script("tap buyMoreCanel\nuntil ButtonGroup");
    EXPECT_EQ(game.gum().grouplist.size(), 6U);
}

// Play begins one second after entering, or after three with a pet. The state is read 0.1 seconds
// on either side of that moment.
TEST(GoalPanel, PlayStartsWhenItHasSlidInWhichAPetDelays) {
    for (const auto& [pet, startsAt] : {std::pair{kNoPet, 1.F}, {0, 3.F}}) {
        ScreenLevel game;
        Prefs::setInt("PetsDatas_currentPetId", pet);
        game.enter(ScreenLevel::easy());
        game.wait(startsAt - 0.1F);
        EXPECT_EQ(gm().gameState(), GameState::GamePending);
        game.wait(0.2F);
        EXPECT_EQ(gm().gameState(), GameState::GameActive);
    }
}

// The level is active from the first step, while the panel arrives about a second later. Starting
// again at that point would clear the count of running effects, and the board would no longer wait
// for the piece that was set off.
TEST(GoalPanel, ALevelThatStartedByItselfIsNotStartedAgainWhenThePanelIsIn) {
    LevelFile level = ScreenLevel::easy();
    level.target.startGameImmediately = true;
    level.layout.pieceArray[level.info.cellIndex(6, 6)] = static_cast<int>(PieceKind::SpecialFive);
    ScreenLevel game;
    const Logged log;
    game.enter(level);
    game.step();
    ASSERT_EQ(gm().gameState(), GameState::GameActive);
    gm().iBoard({6, 6}).destroyBox();
    // Long enough to pass the one second at which the panel would start an ordinary level.
    game.wait(1.5F);
    EXPECT_EQ(gm().pieceKind(PieceKind::SpecialFive).effectCounter()->count(), 1)
        << "the colour bomb that was set off before is still waited for";
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("Game already started")));
}

// The rows sit on both sides of several changes, such as 10 and 11, or 52 and 53. After level 74
// the pictures come round again: 75 looks like 11 and 92 like 28, each 64 levels on.
TEST(Background, ChangesAlongTheTrail) {
    ScreenLevel game;
    for (const auto& [number, name] : {std::pair{10, "meadow"},
                                       {11, "bakery"},
                                       {28, "orchard"},
                                       {52, "seaside"},
                                       {53, "night"},
                                       {74, "winter"},
                                       {75, "bakery"},
                                       {92, "orchard"}}) {
        game.enter(ScreenLevel::easy(), number);
        EXPECT_EQ(world().find("Background")->get<Image>()->spriteName(), std::string{"background/"} + name);
    }
}

// A goal of 10 makes a full bar of 12, so the stars light at 4, 8 and 12. With 11 collected there
// are still two, and with 30 the fill stops at 1.
TEST(StarBar, LightsAtThirdsOfAFifthMoreThanTheGoals) {
    ScreenLevel game;
    game.open(ScreenLevel::asking(10));
    GameUIManager& gum = game.gum();
    for (const auto& [collected, stars] : {std::pair{3, 0}, {4, 1}, {7, 1}, {8, 2}, {11, 2}, {30, 3}}) {
        gum.typeCurrentCount = collected;
        gum.updateScoreLable(collected);
        EXPECT_EQ(gum.starStatus, stars) << collected;
        EXPECT_FLOAT_EQ(gum.FillBar->fill, std::min(1.F, static_cast<float>(collected) / 12));
    }
    EXPECT_TRUE(gum.star_on[2]->active());
}

// One of the six moves is played, which leaves five and brings up the warning. The timed level
// goes through the same steps and must show the time and no warning; after 2.5 seconds the warning
// has gone.
TEST(Readouts, WarnOfTheLastFiveMovesOnlyWhereMovesAreLimited) {
    for (const bool limited : {true, false}) {
        ScreenLevel game;
        LevelFile level = ScreenLevel::hopeless(6);
        level.target.isMaxMovesGame = limited;
        level.target.isTimerGame = !limited;
        game.play(level);
        game.wait(0.5F);
        EXPECT_EQ(game.gum().zuihouFive->active(), limited);
        EXPECT_EQ(game.gum().moveleftLable->node().active(), limited);
        EXPECT_EQ(game.gum().timeleftLable->node().active(), !limited);
        game.wait(2);
        EXPECT_FALSE(game.gum().zuihouFive->active());
    }
}

// The second combo starts 1.2 seconds after the first, shortly before that one would vanish. If
// the older routine were still running it would hide the label, but at 2.4 seconds the newer text
// stands at full size, and it goes by 2.8.
TEST(Readouts, ANewerComboOutlastsTheOlder) {
    ScreenLevel game;
    game.open(ScreenLevel::easy());
    const Label& combo = *game.gum().combotxt;
    for (const int count : {2, 3}) {
        game.gum().restartComboDisplay(count);
        game.wait(1.2F);
    }
    EXPECT_EQ(combo.text, "Combo\n3");
    EXPECT_FLOAT_EQ(combo.node().localScale.x, 1);
    game.wait(0.4F);
    EXPECT_EQ(combo.node().localScale.x, 0);
}

// The bear attacks after every second count, and 30 moves that cannot win leave room for it.
LevelFile bearLevel() {
    LevelFile level = ScreenLevel::hopeless(30);
    level.target.isAttackBearGame = level.target.isHaveAttackCount = true;
    level.target.AttackCount = 2;
    return level;
}

// Only rocks at durability 3, the strength a new one is expected to have, are listed, in the order
// of the board.
std::vector<Cell> rocks() {
    std::vector<Cell> cells;
    for (const Board* cell : gm().board) {
        if (cell->panel.is(PanelKind::Rock) && cell->panel.durability() == 3) cells.push_back(cell->arrayRef);
    }
    return cells;
}

// The cells from 1 to 5 both ways are where he may throw. All but (4, 5) are shaded, so his
// choice, otherwise open, has a single possible result.
TEST(Bear, ThrowsAtThePlainInnerCellsWhenHisCountRunsOut) {
    ScreenLevel game;
    LevelFile level = bearLevel();
    for (int x = 1; x < 6; ++x) {
        for (int y = 1; y < 6; ++y) {
            const bool spared = x != 4 || y != 5;
            level.layout.panelArray[level.info.cellIndex(x, y)] = spared ? static_cast<int>(PanelKind::Shaded) : 0;
            level.layout.pStrength[level.info.cellIndex(x, y)] = spared ? 3 : 0;
        }
    }
    game.play(level);
    game.script("settle");
    // The one move played has already brought the count from 2 down to 1.
    EXPECT_EQ(game.textOf("attack_left"), "1");
    EXPECT_FALSE(game.shown("count"));
    EXPECT_THAT(rocks(), ElementsAre());

    // The second attack finds no cell, and the count starts over all the same.
    for (const int calls : {1, 2}) {
        // The first round needs one call, from 1 to 0, and the count returns to 2. The second
        // needs two, and as (4, 5) now holds a rock, no further cell may change.
        for (int i = 0; i < calls; ++i) game.gum().countdonwAttack();
        EXPECT_EQ(game.textOf("attack_left"), "2");
        game.wait(1.5F);
        EXPECT_THAT(rocks(), ElementsAre(Cell{4, 5}));
        // The rock takes the place of the piece, so the cell must no longer hold one.
        EXPECT_FALSE(gm().iBoard({4, 5}).isFilled());
        EXPECT_FALSE(game.shown("BearAttackEffect"));
    }
}

}  // namespace
}  // namespace crumb
