// The bodies of the boss and the snow monsters, and a snow monster's release.
#include "platform/widgets/slider.h"
#include "support/test_level.h"

namespace crumb {
namespace {

/// Pieces that never form a line, with a snow monster in the bottom rows from each of those columns.
std::string snowField(int width, int height, const std::vector<int>& monsters) {
    std::string drawing;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            // Rounding down to an even column makes both columns of a monster find the same entry:
            // x = 7 looks up 6. The columns passed in must therefore be even, or no snow is drawn
            // for them.
            const auto monster = std::ranges::find(monsters, x - x % 2);
            const bool snow = y < 2 && monster != monsters.end();
            // The number in the word is the position in `monsters`, so with {0, 6} the monster at
            // column 6 is number 1, the index the tests use in snowMonsterObjectList.
            drawing += snow ? fmt::format(":snow{}#1 ", monster - monsters.begin())
                            : fmt::format("{} ", "bygrn"[(x + 2 * y) % 5]);
        }
        if (y > 0) drawing += "/ ";
    }
    return drawing;
}

// Hits the monster's four cells once apiece: (column, 0), (column + 1, 0), (column, 1) and (column
// + 1, 1).
void uncover(int column) {
    for (int i = 0; i < 4; ++i) TestLevel::at({column + i % 2, i / 2}).panelHit();
}

bool anySnow() {
    return std::ranges::any_of(gm().board, [](const Board* cell) { return cell->panel.is(PanelKind::SnowMonster); });
}

long piecesOnBoard() {
    return std::ranges::count_if(gm().board, &Board::isFilled);
}

TEST(Boss, StandsOnTheMiddleOfItsCellsWithAFullBar) {
    TestLevel level{"b :boss3 :boss3 :boss3 / y :boss3 :boss3 :boss3 / g :boss3 :boss3 :boss3 / r b y g",
                    {.edit = [](LevelFile& file) {
                        file.target.isBossGame = true;
                        file.target.totalbloodcount = 30;
                    }}};
    // The boss covers columns 1 to 3 and rows 1 to 3, so its middle is cell {2, 2}.
    EXPECT_EQ(wc().BossPanelobj->localPosition, (Vec3{Vec2{level.at({2, 2}).localPos}, -79}));
    EXPECT_TRUE(wc().BossIdleStatus->active());
    EXPECT_TRUE(wc().BloodBarobj->active());
    EXPECT_EQ(wc().BloodBarobj->getInChildren<Slider>()->steps, 30);
    EXPECT_TRUE(level.showsText("30/30"));
}

TEST(SnowMonster, FreedAloneStampsFourTimesWhileInputIsClosed) {
    TestLevel level{snowField(9, 9, {0, 6})};
    // The mean of two opposite corner cells is the middle of the 2 x 2 body.
    const Vec3 middle = (level.at({6, 0}).localPos + level.at({7, 1}).localPos) / 2.F;
    EXPECT_EQ(wc().snowMonsterObjectList.at(1)->localPosition, (Vec3{Vec2{middle}, -6}));

    const long before = piecesOnBoard();
    uncover(6);
    level.wait(1.2F);
    // Frame by frame, since the board's own reopening would show only now and then.
    for (int frame = 0; frame < 90; ++frame) {
        EXPECT_FALSE(gm().canSwap() || gm().takesInput()) << "frame " << frame;
        level.wait(1 / 45.F);
    }
    level.wait(3.5F);
    level.settle();
    EXPECT_GE(before - piecesOnBoard(), 12);
    EXPECT_FALSE(level.at({6, 0}).panel.is(PanelKind::SnowMonster));
    EXPECT_FALSE(wc().snowMonsterObjectList[1]->active());
    // The other monster was not uncovered and has to stay.
    EXPECT_TRUE(level.at({0, 0}).panel.is(PanelKind::SnowMonster));
}

TEST(SnowMonster, ClearsNothingWhileAConveyorMoves) {
    // Every row above the monsters moves.
    std::string drawing = snowField(9, 6, {0, 6});
    // Puts " >>" at the end of the rows drawn before the first ":snow". Stepping on by 6 passes
    // the three characters inserted and the three of " / ", so the same separator is not found
    // again. The separator between the two snow rows lies behind ":snow" and ends the loop.
    for (size_t at = 0; (at = drawing.find(" / ", at)) < drawing.find(":snow"); at += 6) drawing.insert(at, " >>");
    for (const bool together : {false, true}) {
        TestLevel level{drawing, {.refill = true}};
        uncover(0);
        if (together) uncover(6);
        // A move in the second in which the release waits for the player.
        level.wait(0.5F);
        gm().playerMadeAMove();
        for (int frame = 0; frame < 8 * 45; ++frame) {
            level.step();
            // The player may move only on a board at rest.
            if (gm().takesInput()) {
                ASSERT_TRUE(std::ranges::none_of(gm().board, &Board::isFalling)) << frame;
            }
        }
        level.settle();
        // With one monster uncovered the other's snow remains; with both uncovered none does.
        EXPECT_EQ(anySnow(), !together);
    }
}

TEST(SnowMonster, TwoFreedTogetherClearTheBoard) {
    TestLevel level{snowField(6, 4, {0, 4})};
    // Both are uncovered before any time passes, which makes this one joint release.
    uncover(0);
    uncover(4);
    level.wait(3);
    level.settle();
    EXPECT_EQ(piecesOnBoard(), 0);
    EXPECT_FALSE(anySnow());
}

TEST(SnowMonster, OneFreedByTheNextMoveLeavesWithTheFirst) {
    TestLevel level{snowField(6, 4, {0, 4})};
    uncover(0);
    // After 0.9 s the first release is still waiting for the player, so the second monster can
    // join it.
    level.wait(0.9F);
    gm().playerMadeAMove();
    uncover(4);
    level.wait(6);
    EXPECT_FALSE(anySnow());
    for (const Ref<Node>& monster : wc().snowMonsterObjectList) {
        EXPECT_EQ(monster->getInChildren<Animator>()->current(), "Freedom");
    }
}

TEST(SnowMonster, LeavesABoardThatIsTooSmallToStampOn) {
    TestLevel level{snowField(3, 2, {0})};
    uncover(0);
    level.wait(2);
    level.settle();
    // The monster takes four of the six cells, and the two pieces of column 2 survive because
    // nothing is stamped.
    EXPECT_EQ(piecesOnBoard(), 2);
    EXPECT_FALSE(anySnow());
}

}  // namespace
}  // namespace crumb
