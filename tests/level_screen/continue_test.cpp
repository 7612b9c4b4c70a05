// The offer to play on, for coins and for a video.
#include "level_screen/screen_level.h"
#include "platform/draw/image.h"
#include "services/ads/mobile_ads_manager.h"
#include "support/test_level.h"

namespace crumb {
namespace {

TEST(Continue, BuysFiveMovesForAsLongAsTheCoinsLast) {
    ScreenLevel game;
    // Enough for two continues at 1800 each, which explains the purse of 1,800 and then 0. It is
    // set before play() so that the level starts with it.
    Prefs::setInt("global_item_coin_count", 3600);
    game.play(ScreenLevel::hopeless());
    for (const char* purse : {"1,800", "0"}) {
        game.until("buyMorePanel");
        EXPECT_TRUE(game.showsText("No More Moves !"));
        EXPECT_FALSE(game.shown("playVideo"));
        game.script("tap buyMoreConfirm\nwait 3\nsettle");
        EXPECT_TRUE(gm().takesInput());
        EXPECT_EQ(game.textOf("moveleftLable"), "5");
        EXPECT_EQ(game.textOf("CoinNumLabel"), purse);
        // Uses up the five moves just bought, which brings the offer back for the next round.
        gm().moves += 5;
    }
    game.script("tap buyMoreConfirm\nuntil NoMoreCoin");
    // A refused purchase leaves the level undecided: the offer can still be answered and no heart
    // has been taken.
    EXPECT_EQ(gm().gameState(), GameState::GameFinalizing);
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(playerData().getHeartNum(), 5);
    game.script("tap buyMoreCanel\nuntil GameLosePanel");
}

TEST(Continue, ItsDimmerFadesIn) {
    ScreenLevel game;
    game.play(ScreenLevel::hopeless());
    game.until("buyMorePanel");
    game.expectDimsGradually("buyMorePanel");
}

TEST(Continue, OneDimmerStaysFromTheOfferThroughTheLosePanelHoweverItIsDeclined) {
    // Two ways to the same end: straight from the offer, or by way of the video that is offered to
    // a player without enough coins.
    for (const char* decline :
         {"tap buyMoreCanel", "tap buyMoreConfirm\ntap OfferVideo\ntap CancelVisitVideoAddMoves"}) {
        SCOPED_TRACE(decline);
        ScreenLevel game;
        settings().ads = "local";
        game.play(ScreenLevel::hopeless());
        game.until("buyMorePanel");
        // Gives the offer's own dimmer time to fade in, so that it is fully dark when the offer is
        // declined.
        game.wait(0.3F);
        game.script(decline);
        // Looks at every frame after the decline. A gap between the panels, or a dimmer that faded
        // in anew, would show for a frame or so and be missed by one late check.
        for (int frame = 0; frame < 12; ++frame) {
            const Node* lost = game.shown("GameLosePanel");
            ASSERT_NE(lost, nullptr) << "frame " << frame;
            EXPECT_EQ(lost->child("shield").alpha, 1) << "frame " << frame;
            game.step();
        }
    }
}

// Above the frame it covered the star bar, which stays in view behind the dimmer.
TEST(Continue, ThePurseStandsInTheOffersFrame) {
    ScreenLevel game;
    game.play(ScreenLevel::hopeless());
    game.until("buyMorePanel");
    const Node& dialog = game.shown("buyMorePanel")->child("dialog");
    // Frame and purse are both children of the dialog, so both rectangles are in its space and can
    // be compared directly.
    const Rect frame = Rect::around(Vec2{0}, dialog.child("frame").get<Image>()->shownSize());
    const Node& purse = dialog.child("purse");
    const Rect pill = Rect::around(Vec2{purse.localPosition}, purse.child("pill").get<Image>()->shownSize());
    // Clipping leaves a rectangle unchanged only if it lies wholly inside the other.
    EXPECT_EQ(pill.clippedTo(frame), pill);
}

TEST(Continue, AfterABombAddsNoMovesButAlwaysLeavesOne) {
    // Nine moves are allowed. After 2 made there are 7 left and the continue adds none; after 9
    // made there are 0 left and it grants a single one.
    for (const auto& [movesMade, movesAfter] : {std::pair{2, 7}, {9, 1}}) {
        ScreenLevel game;
        Prefs::setInt("global_item_coin_count", 1800);
        game.open(ScreenLevel::hopeless(9));
        gm().moves = movesMade;
        // The reason has to stand before gameOver() is called, since the offer words its text by
        // it. Paying puts it back to kNoMoreMoves, so the next offer does not speak of a bomb.
        wc().noMoreType = kCountdownRanOut;
        wc().gameOver();
        game.until("buyMorePanel");
        EXPECT_TRUE(game.showsText("The timeboom is triggered!"));
        game.script("tap buyMoreConfirm\nwait 3");
        EXPECT_EQ(wc().movesLeft(), movesAfter);
        EXPECT_EQ(wc().noMoreType, kNoMoreMoves);
        EXPECT_TRUE(gm().takesInput());
    }
}

TEST(Continue, AVideoPaysOnlyWhenWatchedToItsEnd) {
    ScreenLevel game;
    settings().ads = "local";
    game.play(ScreenLevel::hopeless());
    // Breaking off the ad leads back to the offer with nothing granted.
    game.script("tap playVideo\ntap SkipAd\nwait 2");
    EXPECT_TRUE(game.shown("buyMorePanel"));

    game.tap("playVideo");
    game.waitFor("play to resume", [] { return gm().gameState() == GameState::GameActive; });
    // The label counts the five moves up one by one after play resumes: 1 at once, 3 after 0.7
    // seconds, and all 5 in the end.
    EXPECT_EQ(game.textOf("moveleftLable"), "1");
    game.wait(0.7F);
    EXPECT_EQ(game.textOf("moveleftLable"), "3");
    game.wait(3);
    EXPECT_EQ(wc().movesLeft(), 5);
    EXPECT_FALSE(game.shown("bushu"));
    EXPECT_TRUE(gm().takesInput());
}

TEST(Continue, FallsBackOnTheFirstNetworksAd) {
    ScreenLevel game;
    settings().ads = "local";
    game.play(ScreenLevel::hopeless());
    // With this flag off the other ad is played, and here the tap on SkipAd still earns the five
    // moves.
    ads()._RewardAdReady = false;
    game.script("tap playVideo\ntap SkipAd\nwait 3");
    EXPECT_EQ(wc().movesLeft(), 5);
    EXPECT_TRUE(gm().takesInput());
}

TEST(Continue, APlayerShortOfCoinsIsPointedToTheVideo) {
    ScreenLevel game;
    settings().ads = "local";
    game.play(ScreenLevel::hopeless());
    // No coins are set, so the purchase fails and leads to the video. The long wait covers the
    // whole ad and the counting up of the moves.
    game.script("tap buyMoreConfirm\ntap OfferVideo\ntap WatchVideo\nwait 9");
    EXPECT_EQ(wc().movesLeft(), 5);

    gm().moves += 5;
    game.script("tap buyMoreConfirm\ntap OfferVideo\ntap CancelVisitVideoAddMoves\nuntil GameLosePanel");
    EXPECT_FALSE(game.shown("buyMorePanel"));
}

TEST(Continue, TheLastMoveOnADeadBoardBringsTheOfferAtOnceAndAContinueShakesTheJar) {
    const auto oneHopelessMove = [](LevelFile& file) {
        LevelTarget& target = file.target;
        target.isScoreGame = false;
        target.isMaxMovesGame = target.isGetTypesGame = target.isMultiCollectGame = true;
        target.allowedMoves = 1;
        // A goal far out of reach of six pieces, so the level cannot be won and the single move
        // has to end in the offer.
        target.numToGet[0] = 500;
    };
    // Swapping the third and fourth pieces lines up three b, which clear and leave ". . . y g r"
    // with nothing falling in.
    TestLevel level{"b b y b g r", {.search = true, .edit = oneHopelessMove, .prepare = [] {
                                        Prefs::setInt("global_item_coin_count", 1800);
                                    }}};
    int shakes = 0;
    bool wasShaking = false;
    const auto countShakes = [&] {
        // exchange() stores the present state and returns the last one, so only a change from
        // still to shaking counts. A shake that lasts many frames is counted once.
        if (!std::exchange(wasShaking, gm().isCheckingPossibleMoves()) && wasShaking) ++shakes;
    };
    level.swap({2, 0}, {3, 0});
    // The comma runs countShakes() on every poll before the real condition is tested, so no shake
    // goes by uncounted during the wait.
    level.waitFor(
        "the offer", [&] { return countShakes(), Driver::shown("buyMorePanel") != nullptr; }, 10);
    // With no moves left the jar is not shaken for a dead board; that begins only once moves have
    // been bought.
    EXPECT_EQ(shakes, 0);
    EXPECT_EQ(level.picture(), ". . . y g r");

    // No shake can mend three pieces of three colours, and the moves bought are not used up.
    level.tap("buyMoreConfirm");
    level.waitFor(
        "the level to end", [&] { return countShakes(), gm().gameState() == GameState::GameOver; }, 90);
    EXPECT_EQ(shakes, 12);
    EXPECT_TRUE(level.shown("GameLosePanel"));
    EXPECT_EQ(playerData().data.coin_count, 0);
    // Unlike an open offer, the lost level costs a heart: 5 becomes 4.
    EXPECT_EQ(playerData().getHeartNum(), 4);
}

TEST(Continue, IsNotOfferedWhenTheJarGaveUpOnTheBoard) {
    const auto hopeless = [](LevelFile& file) {
        file.target.isScoreGame = false;
        file.target.isMaxMovesGame = file.target.isGetTypesGame = file.target.isMultiCollectGame = true;
        // Moves are still left, so it is the dead board that ends this level and not the move
        // count. Two pieces can never make a match of three.
        file.target.allowedMoves = 5;
        file.target.numToGet[0] = 500;
    };
    TestLevel level{"b y:lock", {.search = true, .settle = false, .edit = hopeless}};
    level.waitFor(
        "the jar to give up", [] { return gm().gameState() == GameState::GameFinalizing; }, 90);
    // A climbing monster that arrives now would otherwise sell a continue on a board that no shake can mend.
    wc().noMoreType = kMonsterArrived;
    level.until("GameLosePanel");
    EXPECT_FALSE(ScreenLevel::gum().buyMorePanel->activeSelf());
}

TEST(Continue, TheHintComesBackAfterAnOfferThatOutlastedItsWait) {
    ScreenLevel game;
    Prefs::setInt("global_item_coin_count", 1800);
    game.play(ScreenLevel::hopeless());
    // The first six seconds pass under the offer, longer than the hint's own wait. The hint must
    // start afresh after the purchase and appear within the second six.
    game.script("until buyMorePanel\nwait 6\ntap buyMoreConfirm\nsettle\nwait 6");
    EXPECT_FALSE(gm().suggestObj.empty());
}

}  // namespace
}  // namespace crumb
