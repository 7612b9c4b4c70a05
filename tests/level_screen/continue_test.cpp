// The offer to play on, for coins and for a video.
#include "level_screen/screen_level.h"
#include "platform/draw/image.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {
namespace {

TEST(Continue, BuysFiveMovesForAsLongAsTheCoinsLast) {
    ScreenLevel game;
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
        gm().moves += 5;
    }
    game.script("tap buyMoreConfirm\nuntil NoMoreCoin");
    EXPECT_EQ(gm().gameState, GameState::GameFinalizing);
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

// Above the frame it covered the star bar, which stays in view behind the dimmer.
TEST(Continue, ThePurseStandsInTheOffersFrame) {
    ScreenLevel game;
    game.play(ScreenLevel::hopeless());
    game.until("buyMorePanel");
    const Node& dialog = game.shown("buyMorePanel")->child("dialog");
    const Rect frame = Rect::around(Vec2{0}, dialog.child("frame").get<Image>()->shownSize());
    const Node& purse = dialog.child("purse");
    const Rect pill = Rect::around(Vec2{purse.localPosition}, purse.child("pill").get<Image>()->shownSize());
    EXPECT_EQ(pill.clippedTo(frame), pill);
}

TEST(Continue, AfterABombAddsNoMovesButAlwaysLeavesOne) {
    for (const auto& [movesMade, movesAfter] : {std::pair{2, 7}, {9, 1}}) {
        ScreenLevel game;
        Prefs::setInt("global_item_coin_count", 1800);
        game.open(ScreenLevel::hopeless(9));
        gm().moves = movesMade;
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
    game.script("tap playVideo\ntap SkipAd\nwait 2");
    EXPECT_TRUE(game.shown("buyMorePanel"));

    game.tap("playVideo");
    game.waitFor("play to resume", [] { return gm().gameState == GameState::GameActive; });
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
    ads()._RewardAdReady = false;
    game.script("tap playVideo\ntap SkipAd\nwait 3");
    EXPECT_EQ(wc().movesLeft(), 5);
    EXPECT_TRUE(gm().takesInput());
}

TEST(Continue, APlayerShortOfCoinsIsPointedToTheVideo) {
    ScreenLevel game;
    settings().ads = "local";
    game.play(ScreenLevel::hopeless());
    game.script("tap buyMoreConfirm\ntap OfferVideo\ntap WatchVideo\nwait 9");
    EXPECT_EQ(wc().movesLeft(), 5);

    gm().moves += 5;
    game.script("tap buyMoreConfirm\ntap OfferVideo\ntap CancelVisitVideoAddMoves\nuntil GameLosePanel");
    EXPECT_FALSE(game.shown("buyMorePanel"));
}

}  // namespace
}  // namespace crumb
