// Where the board's state meets the level's progress: moves given back as the level ends, a second swap at the move
// limit, and a level that starts while the window is minimised.
#include "../pets/pet_save.h"
#include "board_engine/constants.h"
#include "screen_level.h"
#include "support/test_level.h"

namespace crumb {
namespace {

/// Pet 7's first outing gives three moves, five seconds into the level.
constexpr int kGivesThreeMovesAtStart = 7;
/// Pet 9 gives two moves for forty red pieces.
constexpr int kGivesTwoMovesForReds = 9;
// Index into gm().matchCount, the tally that the test below raises by hand.
constexpr int kRed = 3;
constexpr int kRedsToCharge = 40;

// Which offer is on screen when the pet's moves arrive. With None the pet acts by itself, so the
// test neither touches the tally nor waits for a panel.
enum class Offer : std::uint8_t { None, Continue, Video };

struct GivenBack {
    const char* when;
    int pet;
    int moves;
    Offer offer;
};

TEST(TurnEnd, MovesThatAPetGivesBackBeforeTheVerdictBringPlayBack) {
    for (const GivenBack& back :
         {GivenBack{"as the level plays itself out", kGivesThreeMovesAtStart, 3, Offer::None},
          GivenBack{"with the continue offer open", kGivesTwoMovesForReds, 2, Offer::Continue},
          GivenBack{"with the video offer in the continue's place", kGivesTwoMovesForReds, 2, Offer::Video}}) {
        SCOPED_TRACE(back.when);
        ScreenLevel game;
        if (back.offer == Offer::Video) settings().ads = "local";
        savePet(back.pet);
        game.open(ScreenLevel::hopeless());
        const int coins = ScreenLevel::coins();
        const int lives = playerData().getHeartNum();
        // Leaves the tally at 39, so that the increment made once the offer is open brings it to
        // 40 and charges the pet at that moment.
        if (back.offer != Offer::None) gm().matchCount.at(kRed) = kRedsToCharge - 1;
        game.move();
        // Until the single allowed move is counted, movesLeft() is still positive. The wait for
        // the pet's moves would then return at its first poll, with `ending` never set.
        game.waitFor("the move to count", [] { return gm().moves != 0; });
        if (back.offer != Offer::None) {
            game.waitFor("the offer", [&] { return game.gum().buyMorePanel->activeSelf(); });
            if (back.offer == Offer::Video) {
                // The video offer takes the continue's place when the coins do not cover the
                // price, so the case needs a player who is short of them.
                ASSERT_LT(coins, Constants::buy_movetime_need_coin);
                game.script("tap buyMoreConfirm\ntap OfferVideo");
                ASSERT_TRUE(game.gum().PanelAds->activeSelf());
            }
            ++gm().matchCount.at(kRed);
        }
        bool ending = false;
        bool offerOpen = false;
        // Each poll that finds no moves left overwrites both flags. After the wait they therefore
        // hold what was true at the last poll before the moves landed.
        game.waitFor("the pet's moves", [&] {
            if (wc().movesLeft() > 0) return true;
            ending = gm().phase() == TurnPhase::Ending;
            offerOpen = game.gum().buyMorePanel->activeSelf() || game.gum().PanelAds->activeSelf();
            return false;
        });
        ASSERT_TRUE(ending) << "the moves landed while the level ended";
        EXPECT_EQ(offerOpen, back.offer != Offer::None);
        game.script("settle");
        EXPECT_EQ(gm().phase(), TurnPhase::Input);
        EXPECT_TRUE(gm().takesInput() && gm().canMove());
        EXPECT_FALSE(game.gum().buyMorePanel->activeSelf());
        EXPECT_FALSE(game.gum().PanelAds->activeSelf()) << "no offer stands over a board in play";
        EXPECT_EQ(playerData().getHeartNum(), lives);
        EXPECT_FALSE(wc().isGameOver);
        // The level's one move is spent, so what remains is the pet's gift alone: 3 for the first
        // case, 2 for the others.
        EXPECT_EQ(wc().movesLeft(), back.moves);
        EXPECT_EQ(ScreenLevel::coins(), coins) << "nothing was paid";
    }
}

/// Two swaps that each make a line: blues at the left, greens at the right.
constexpr std::string_view kTwoLines = "b b y b g g r g n p y r";

// The row holds three blues, so a goal of nine cannot be reached and a level ends here by its move
// limit, not by a win.
TestLevelOptions allowing(int moves) {
    return {.edit = [moves](LevelFile& file) {
        file.target.isScoreGame = false;
        file.target.isGetTypesGame = file.target.typeEndsGame = true;
        file.target.numToGet[0] = 9;
        file.target.isMaxMovesGame = true;
        file.target.allowedMoves = moves;
    }};
}

TEST(TurnEnd, ASwapBegunWhileTheLastMoveSlidesGoesBackAndCountsNothing) {
    for (const int frames : {0, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "the second swap " << frames << " frames after the first");
        TestLevel level{kTwoLines, allowing(1)};
        // Turns b b y b into b b b y. The second swap would turn g g r g into g g g r in the same
        // way.
        level.swap({3, 0}, {2, 0});
        level.step(frames);
        level.swap({7, 0}, {6, 0});
        level.waitFor("the end", hasLevelEnded);
        EXPECT_EQ(gm().moves, 1);
        // The blues are gone, while g g r g stands as it began: the second swap slid back and made
        // no line.
        EXPECT_EQ(TestLevel::picture(), ". . . y g g r g n p y r");
        EXPECT_FALSE(wc().isPlayerWon());
    }
}

TEST(TurnEnd, UnderTheLimitASecondSwapDuringASlideCounts) {
    TestLevel level{kTwoLines, allowing(3)};
    level.swap({3, 0}, {2, 0});
    // One of the delays used in the test above, so the move limit of three is what makes the
    // outcome differ.
    level.step(3);
    level.swap({7, 0}, {6, 0});
    level.settle();
    EXPECT_EQ(gm().moves, 2);
    EXPECT_EQ(TestLevel::picture(), ". . . y . . . r n p y r");
}

TEST(TurnStart, ALevelMinimisedBeforeItStartsComesBackPausedWithItsTimeUntouched) {
    for (const float after : {0.F, 0.3F}) {
        SCOPED_TRACE(testing::Message() << "minimised " << after << " s after the level opened");
        ScreenLevel game;
        LevelFile level = ScreenLevel::hopeless();
        level.target.isTimerGame = true;
        level.target.TimeGiven = 80;
        // Uses enter, not open, because open settles the scene and would run past the Waiting
        // phase that the test needs.
        game.enter(level);
        game.wait(after);
        ASSERT_EQ(gm().phase(), TurnPhase::Waiting);
        game.setPaused(true);
        game.wait(30);
        game.setPaused(false);
        game.step();
        EXPECT_NE(gm().phase(), TurnPhase::Waiting) << "the level has started";
        EXPECT_TRUE(game.gum().PausePanel->activeSelf());
        // Half a minute went by while minimised. Had it been counted, timeKeeper would stand far
        // above 1.
        EXPECT_LE(wc().timeKeeper, 1);
        game.wait(30);
        EXPECT_LE(wc().timeKeeper, 1) << "the time stands while the pause panel shows";
        EXPECT_FALSE(hasLevelEnded());
    }
}

}  // namespace
}  // namespace crumb
