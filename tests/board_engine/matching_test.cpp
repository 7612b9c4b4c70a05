/*
 * Checks how lines are found, scored and cleared, how pieces are destroyed on a timer, and how
 * chances are drawn. Most tests draw a board, trigger one thing and compare the picture at rest.
 * The timed ones also look partway through, at moments chosen between two scheduled steps, so
 * changing a delay means working out those waits again.
 */
#include "board_engine/chance.h"
#include "board_engine/zelt_relay.h"
#include "support/test_level.h"

namespace crumb {
namespace {

TEST(Matching, FindsLinesAndStopsAtWhatBreaksThem) {
    struct Case {
        const char* before;
        const char* after;
        bool hexagon = false;
    };
    // An edge between cells does not break a line, but b0, @ and frost do. On hexagons odd columns
    // sit half a cell lower, so "b b b" in a row is a zigzag and no line, while {0, 1}, {1, 1},
    // {2, 0} is straight. The y above its end then drops to {2, 0}.
    for (const Case& c : std::initializer_list<Case>{
             {"b / b / b", ". / . / ."},
             {"b | b b", ". . ."},
             {"b b0 b b", "b b0 b b"},
             {"b @ b b", "b @ b b"},
             {"b b:frost b b", "b b:frost b b"},
             {"b b b", "b b b", true},
             {"b b y / g r b", ". . . / g r y", true},
             {"y b b / b r g", ". . . / y r g", true},
         }) {
        TestLevel level{c.before, {.hexagon = c.hexagon}};
        EXPECT_EQ(level.picture(), c.after) << c.before;
    }
}

TEST(Matching, SplashesNeighboursAndHitsItsOwnCells) {
    TestLevel level{":rock2 g r :rock / b:shade b:lock b y"};
    // The left rock lies above a matched cell and loses a layer. The right one is only diagonal to
    // the line and stays whole.
    EXPECT_EQ(level.picture(), ":rock . . :rock / g . r y");
}

TEST(Matching, ACombosScoresAreTruncated) {
    TestLevel level{"b"};
    // From combo 1 on, the results fit points times 1.5 plus a tenth of the combo: 20 gives 32 at
    // 1 and 50 at 10. At 8 the factor is 2.3, which binary floating point cannot hold exactly, so
    // 115 and 230 are cut to 114 and 229. Rounding would break both.
    for (const auto [combo, points, expected] :
         {std::array{0, 20, 20}, {1, 20, 32}, {2, 20, 34}, {10, 20, 50}, {8, 50, 114}, {8, 100, 229}}) {
        gm().score = 0;
        gm().currentCombo = combo;
        gm().increaseScore(points, {0, 0});
        EXPECT_EQ(gm().score, expected);
    }
}

TEST(Matching, ACascadeRaisesTheCombo) {
    TestLevel level{". g g . / b b g b"};
    // The swap lines up three b at the bottom. The two g above then fall beside the g that was
    // swapped to x 3, which makes the second line.
    level.play({3, 0}, {2, 0});
    EXPECT_EQ(level.picture(), ". . . . / . . . .");
    EXPECT_EQ(gm().score, 3 * 32 + 3 * 34);
    EXPECT_EQ(gm().maxCombo, 2);
}

TEST(Matching, ALongComboIsCheeredAsItEnds) {
    TestLevel level{"b"};
    gm().currentCombo = 5;
    ZeltRelay::onComboEnd();
    EXPECT_EQ(gm().currentCombo, 0);
    EXPECT_THAT(Audio::played(), testing::Contains(sounds().comboLowFx.audioClip));
}

TEST(Matching, ALineThatALockHidIsStillFound) {
    TestLevel level{"b b y"};
    level.at({0, 0}).isFalling = true;
    level.at({2, 0}).reset(gm().pieceKind(PieceKind::Normal), 0);
    level.wait(1);
    level.at({0, 0}).isFalling = false;
    // The flag was cleared by hand, so the board is asked for another pass here.
    gm().unsettle();
    level.settle();
    EXPECT_EQ(level.picture(), ". . .");
}

TEST(Matching, ABombAtTheHeartOfALineLeavesASpecialThatStays) {
    TestLevel level{"b b y b / # # b* #"};
    // The bomb goes up into the row and completes four b. The special made there then drops to {2,
    // 0}, where the y had gone.
    level.play({2, 0}, {2, 1});
    EXPECT_EQ(level.picture({2, 0}), "b|");
    EXPECT_TRUE(level.at({2, 0}).piece()->acceptsInput());
}

TEST(Matching, ANewSpecialThatIsReplacedDoesNotHoldTheBoardUp) {
    TestLevel level{"b b y b / g r b n"};
    level.swap({2, 0}, {2, 1});
    Board& origin = level.at({2, 1});
    level.waitFor("the special", [&] { return origin.justCreated(); });
    // The special is replaced in the very moment of its creation, and settle must still come to an
    // end.
    origin.spawnNewAppear(gm().pieceKind(PieceKind::MoveUpMonster), 0.1F, 0);
    level.settle();
    EXPECT_EQ(level.picture(), ". . b^ . / g r y n");
}

TEST(FlyUp, EachCollectedPieceFliesToItsCounterAfterItsTurnInTheLine) {
    TestLevel level{"b b y b g", {.edit = [](LevelFile& file) {
                        file.target.isGetTypesGame = true;
                        file.target.numToGet[0] = 9;
                    }}};
    const auto inFlight = [] {
        return std::ranges::count_if(gm().gum->TargetBackGroup->children(), &Node::activeSelf);
    };
    level.swap({3, 0}, {2, 0});
    level.waitFor("the line", [] { return gm().matchCount[0] == 3; });
    EXPECT_EQ(inFlight(), 3);
    EXPECT_TRUE(level.showsText("9")) << "the counter waits for the pieces";
    // The origin goes at once, the others 0.2 s apart, and each flight takes 0.9 s.
    for (const auto& [seconds, flying] : {std::pair{0.85F, 3}, {0.1F, 2}, {0.2F, 1}, {0.2F, 0}}) {
        level.wait(seconds);
        EXPECT_EQ(inFlight(), flying);
    }
    EXPECT_EQ(screen().typeCurrentCount, 3);
    EXPECT_TRUE(level.showsText("6"));
}

TEST(TimedDestruction, AMarkedPieceIsSparedByOthersAndDestroyedWhereItFell) {
    TestLevel level{"b / g / y"};
    gm().destroyInTimeMarked({0, 2}, 2, 7);
    // This also asks for the marked piece at {0, 2}, which must ignore it. The score shows that:
    // 10 + 10 for the others and 7 for its own destruction make 27.
    for (int y = 0; y < 3; ++y) gm().destroyInTime({0, y}, 0, 10);
    level.wait(1.5F);
    EXPECT_EQ(level.picture(), ". / . / b");
    level.settle();
    EXPECT_EQ(level.picture(), ". / . / .");
    EXPECT_EQ(gm().score, 27);
}

TEST(TimedDestruction, TheRowBoosterHoldsItsCellsUntilItIsThrough) {
    TestLevel level{"g y r / b n :rock2"};
    // The first time equals the delay of the last cell, 0.4 s. At 0.35 s two cells are empty, yet
    // g and y still hang above them.
    for (int x = 0; x < 3; ++x) gm().destroyInTimeHorizontal({x, 0}, 0.4F, 0.2F * static_cast<float>(x), 10);
    level.wait(0.35F);
    EXPECT_EQ(level.picture(), "g y r / . . :rock2");
    level.settle();
    EXPECT_EQ(level.picture(), ". . r / g y :rock");
    EXPECT_TRUE(level.at({2, 0}).panel.frontPanel()->active());
}

TEST(TimedDestruction, TheRowBoosterTakesALollipopAndUnwrapsAWrappedOne) {
    TestLevel level{"L LL"};
    for (int x = 0; x < 2; ++x) gm().destroyInTimeHorizontal({x, 0}, 0.2F, 0.2F * static_cast<float>(x), 10);
    level.settle();
    EXPECT_EQ(level.picture(), ". L");
    EXPECT_EQ(wc().lollipopNeed, -1);
}

TEST(TimedDestruction, TheBoostersRowRefillsOnlyOnceItIsThroughAlsoWhereALollipopWasCollected) {
    TestLevel level{"g y / L b"};
    for (int x = 0; x < 2; ++x) gm().destroyInTimeHorizontal({x, 0}, 0.4F, 0.4F * static_cast<float>(x), 10);
    // The L went at 0 s and b is due at 0.4 s, so g must not have dropped yet.
    level.wait(0.3F);
    EXPECT_EQ(level.picture(), "g y / . b");
    level.settle();
    EXPECT_EQ(level.picture(), ". . / g y");
    EXPECT_EQ(wc().lollipopNeed, -1);
}

TEST(TimedDestruction, ADestroyedSpecialLeavesNoGhost) {
    for (const bool refill : {false, true}) {
        TestLevel level{"@ # #", {.refill = refill}};
        gm().destroyInTimeMarked({0, 0}, 0, 0);
        level.settle();
        EXPECT_EQ(level.at({0, 0}).isFilled(), refill);
    }
}

TEST(Chance, TheWeightedDrawComparesStrictly) {
    const auto picks = [](std::vector<int> weights) {
        std::vector<int> slots;
        for (int drawn = 1; drawn <= 4; ++drawn) slots.push_back(pickWeighted(weights, drawn).value_or(-1));
        return slots;
    };
    // A slot is taken when the draw is below the running sum. For 2, 1, 1 the sums are 2, 3 and 4,
    // so 2 already falls to slot 1 and 4 finds none.
    EXPECT_THAT(picks({2, 1, 1}), testing::ElementsAre(0, 1, 2, -1));
    EXPECT_THAT(picks({0, 2, 2}), testing::ElementsAre(1, 2, 2, -1));
}

TEST(Chance, ARollSucceedsOnceInAHundredOverThePercentage) {
    // The division is in whole numbers: 34 gives one in 2 and 51 gives one in 1, which always
    // succeeds. The two certain results allow no deviation.
    for (const auto [percent, expected] : {std::array{0, 0}, {10, 300}, {34, 1500}, {51, 3000}, {200, 3000}}) {
        int hits = 0;
        for (int roll = 0; roll < 3000; ++roll) hits += rollChance(percent) ? 1 : 0;
        EXPECT_NEAR(hits, expected, expected % 3000 == 0 ? 0 : 150) << percent;
    }
}

}  // namespace
}  // namespace crumb
