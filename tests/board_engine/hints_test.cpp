/*
 * Drives the search for possible moves and what follows from it: a hint on the pieces when there
 * is a move, or a reshuffle when there is none. Levels with search switched on reach either by
 * waiting, while others start a reshuffle by calling it on the game manager. Several tests read
 * the state at fixed times, so their waits are tied to the length of the animations.
 */
#include <algorithm>

#include "support/test_level.h"

namespace crumb {
namespace {

bool isReshuffling() {
    return gm().isCheckingPossibleMoves();
}

std::string sortedPicture() {
    // Sorting the characters makes two boards equal when they hold the same pieces in different
    // places. It would not notice a mark moving from one piece to another.
    std::string text = TestLevel::picture();
    std::ranges::sort(text);
    return text;
}

TEST(MoveSearch, CountsOnlySwapsThatWouldBeAccepted) {
    struct Case {
        const char* board;
        bool hasMove;
        bool hexagon = false;
    };
    // A move shows as the absence of a reshuffle. In "b g r n / g y b b" the upper b is only
    // diagonal to the cell that needs it, so no swap helps. In "y b g / b r b" the b sits right
    // above the gap, until the edge in "b_" shuts it off.
    for (const Case& c : std::initializer_list<Case>{
             {"b b y b", true},
             {"b y b", false},
             {"b g r n / g y b b", false},
             {"y b g / b r b", true},
             {"y b_ g / b r b", false},
             {"b b y b:lock", false},
             {"b b y b0", false},
             {"b- y|", true},
             {"b- | y|", false},
             {"@ y", true},
             {"@ y:lock", false},
             {"b b b / g r y", true, true},
             {"b y b / g r n", false, true},
         }) {
        TestLevel level{c.board, {.hexagon = c.hexagon, .search = true, .settle = false}};
        level.wait(0.35F);
        EXPECT_EQ(isReshuffling(), !c.hasMove) << c.board;
    }
}

TEST(Hint, MarksBothPiecesAfterFiveSecondsAndGoesWithTheNextChange) {
    TestLevel level{"b b y b g", {.search = true}};
    level.wait(4.5F);
    EXPECT_TRUE(gm().suggestObj.empty());
    level.wait(1);
    ASSERT_EQ(gm().suggestObj.size(), 2U);
    // The Ref is copied because it tests false once its node is destroyed, whatever becomes of the
    // list.
    const Ref<Node> marker = gm().suggestObj[0];
    EXPECT_EQ(marker->parent(), level.at({3, 0}).piece()->thisPiece.get());
    EXPECT_EQ(gm().suggestObj[1]->parent(), level.at({2, 0}).piece()->thisPiece.get());

    // Converting the hinted piece is a change to the board, so the marker must go and the search
    // must run again.
    level.at({3, 0}).convertToSpecialNoDestroy(gm().pieceKind(PieceKind::Bomb), 0);
    EXPECT_FALSE(marker);
    level.settle();
    EXPECT_TRUE(gm().checkedPossibleMove());
}

TEST(Hint, MarksTheSwapPartnerOfAPlainLineOrOfACombinationOnly) {
    for (const auto& [board, markers] : {std::pair{"y y b yc", 1U}, {"y y b y^", 1U}, {"@ y", 2U}}) {
        TestLevel level{board, {.search = true}};
        level.wait(5.5F);
        ASSERT_EQ(gm().suggestObj.size(), markers) << board;
        // With one marker it belongs on the piece that moves into the line, at x 3. With "@ y"
        // both are marked and the @ at x 0 comes first.
        const Cell picked{markers == 1 ? 3 : 0, 0};
        EXPECT_EQ(gm().suggestObj[0]->parent(), level.at(picked).piece()->thisPiece.get()) << board;
    }
}

// No swap makes a line, but there are plenty of each colour.
constexpr auto kDead = "b y g b y g / y g b y g b / g b y g b y / b y g b y g:shade / y g b y g b:lock";

TEST(Reshuffle, ShakesADeadBoardInTheJar) {
    TestLevel level{kDead, {.search = true, .settle = false}};
    const std::string pieces = sortedPicture();
    level.waitFor("the jar", isReshuffling);
    level.wait(2.5F);
    EXPECT_FALSE(level.at({0, 0}).piece()->thisPiece->active());
    // The cells have already traded pieces while these are hidden, so the board can differ before
    // the jar is done.
    EXPECT_NE(level.picture(), kDead);
    EXPECT_EQ(sortedPicture(), pieces);
    EXPECT_EQ(level.picture({5, 0}), "b:lock");
    level.wait(1.9F);
    EXPECT_TRUE(isReshuffling());
    // Counted from when the wait noticed it, the jar is still going at 4.4 s and over by 4.55 s.
    level.wait(0.15F);
    EXPECT_FALSE(isReshuffling());
    EXPECT_EQ(gm().moves, 0);
}

TEST(Reshuffle, ABoardThatNoShakeCanMendEndsTheLevelInsteadOfShakingForEver) {
    TestLevel level{"b y:lock", {.search = true, .settle = false}};
    int shakes = 0;
    bool wasShaking = false;
    const auto hasEnded = [&] {
        // Counts the moments when shaking begins: exchange returns the previous state and stores
        // the present one, which the right side then reads. The order matters, and so does being
        // asked often enough to see the pause between two shakes.
        if (!std::exchange(wasShaking, isReshuffling()) && wasShaking) ++shakes;
        return gm().gameState() != GameState::GameActive;
    };
    // Twelve shakes of about 4.5 s take some 54 s, well inside this limit.
    level.waitFor("the level to end", hasEnded, 90);
    EXPECT_EQ(shakes, 12);
    EXPECT_EQ(level.picture(), "b y:lock");
    EXPECT_EQ(gm().moves, 0);
}

TEST(Reshuffle, ACountdownKeepsItsNumberOnTheWayToTheJar) {
    TestLevel level{"b y go"};
    level.at({2, 0}).piece()->thisPiece->getInChildren<Label>()->setNumber(77);
    gm().resetBoardAndPosition();
    level.wait(0.5F);
    EXPECT_FALSE(level.at({2, 0}).piece()->thisPiece->active());
    // The piece itself is inactive by now, so the number has to be shown by whatever travels in
    // its place.
    EXPECT_TRUE(level.showsText("77"));
}

TEST(Reshuffle, OnALargeBoardNoPieceStaysHidden) {
    std::string drawing;
    for (int cell = 0; cell < 14 * 14; ++cell) drawing += cell % 14 == 0 ? " / ?" : " ?";
    TestLevel level{drawing, {.refill = true, .search = true}};
    gm().hold(InputHold::Reshuffle);
    gm().resetBoardAndPosition();
    level.settle();
    EXPECT_TRUE(gm().checkedPossibleMove());
}

TEST(Reshuffle, TheBoosterTradesPiecesOnPlainCellsOnly) {
    TestLevel level{kDead};
    const std::string pieces = sortedPicture();
    gm().property_refreash();
    level.waitFor(
        "the trade", [&] { return level.picture() != kDead; }, 0.6F);
    EXPECT_EQ(sortedPicture(), pieces);
    // The shaded cell is not plain, so its g keeps its place while others trade.
    EXPECT_EQ(level.picture({5, 1}), "g:shade");
}

TEST(Reshuffle, RocksThatLandDuringTheBoosterDoNotHoldTheBoardUp) {
    TestLevel level{"b y g"};
    gm().property_refreash();
    // Turning the cells to rock right after the start leaves the booster no plain cell to finish
    // on.
    for (Board* cell : gm().board) cell->panel.setType(gm().panelKind(PanelKind::Rock), 3, 0);
    level.wait(1);
    EXPECT_TRUE(gm().takesInput());
}

TEST(Reshuffle, AFreshDealGivesEveryCellAPlainPiece) {
    TestLevel level{"b* . @ :rock"};
    gm().refreash();
    level.waitFor(
        "the deal",
        [&] {
            // This cell starts empty, so its filling shows that the deal has happened.
            return level.at({1, 0}).isFilled();
        },
        2.1F);
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(level.at({x, 0}).holds(PieceKind::Normal));
    EXPECT_EQ(level.picture({3, 0}), ":rock");
}

}  // namespace
}  // namespace crumb
