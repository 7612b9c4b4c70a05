/*
 * Drives the map's popups as a player would, by tapping named nodes in a PlayedGame, and then
 * checks which panels are shown, which scene is loaded and what was paid. Starting states go into
 * Prefs or Commondata before the scene is loaded, since arriving on the map is what reads them.
 * Several cases check GameData::isPanelOpen together with the panel itself, because a flag left
 * set after a panel has gone would be as wrong as a panel left on screen.
 */
#include "map_scene/level_map/map_move_event.h"
#include "map_scene/panels/panel_gift.h"
#include "map_scene/panels/panel_manager.h"
#include "map_scene/panels/panel_play.h"
#include "map_scene/panels/target_manager.h"
#include "map_test_support.h"
#include "platform/draw/image.h"
#include "platform/system/host.h"
#include "scenes/kit/goal_icons.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {
namespace {

using testing::ElementsAre;

// Both values have to be in place before the load, because the map decides on arrival whether to
// reopen the popup for the chosen level.
void arriveFromLevel(Driver& game, int chosen) {
    Prefs::setInt("MathThree_Level_Name", chosen);
    Commondata::isGotoPlayPanel = true;
    game.loadScene("map");
}

// Collects the x of the active slots in the order of TargetGroup, rounded so that it compares with
// whole numbers. Four goals give -123, -41, 41, 123, a single goal gives 0, and no goals give an
// empty list.
std::vector<float> goalPlaces(const TargetManager& preview) {
    std::vector<float> places;
    for (const auto& slot : preview.TargetGroup) {
        if (slot->activeSelf()) places.push_back(std::round(slot->localPosition.x));
    }
    return places;
}

TEST(MapPanels, TheBackKeyClosesAnyPopupLeavesTheMapAwakeAndThenLeaves) {
    PlayedGame game;
    // A life has to be missing here, or OpenHeartPanel would open nothing and the back key would
    // leave the map.
    presetLives(3);
    game.loadScene("map");
    for (const char* opener :
         {"OpenHeartPanel", "GiftPanelShow", "openPanelShow", "OpenRatePanel", "1", "OpenHeartPanel"}) {
        SCOPED_TRACE(opener);
        game.tap(opener);
        // The second's wait lets the popup open before the key arrives. Only the popup may take
        // that key, so the scene must still be the map.
        game.script("wait 1\nback\nwait 0.1");
        ASSERT_EQ(world().sceneName(), "map");
        EXPECT_FALSE(Driver::shown("shield"));
    }
    // With no popup left to close, the same key now leads back to the menu.
    game.back();
    waitForScene(game, "LoadScene");
}

TEST(MapPanels, ArrivalReopensThePopupOrTheLivesPanel) {
    struct Case {
        int chosen, lives;
        bool popup, livesPanel;
    };
    // Levels run from 1 to 270, so 0 and 271 open neither panel, not even when no life is left.
    // For level 1 the lives decide: five give the popup, none gives the lives panel instead.
    for (const Case& c : {Case{1, 5, true, false},
                          {1, 0, false, true},
                          {0, 5, false, false},
                          {271, 5, false, false},
                          {271, 0, false, false}}) {
        PlayedGame game;
        presetLives(c.lives);
        arriveFromLevel(game, c.chosen);
        // The two looks, at 0.9 and 1.4 seconds, bracket the moment at which the popup opens.
        game.wait(0.9F);
        EXPECT_FALSE(Driver::shown("PanelPlay"));
        game.wait(0.5F);
        EXPECT_EQ(Driver::shown("PanelPlay") != nullptr, c.popup);
        EXPECT_EQ(Driver::shown("PanelHeart") != nullptr, c.livesPanel);
    }
}

TEST(PlayPopup, NeedsALifeHoweverItWasOpened) {
    PlayedGame game;
    presetLives(0);
    Prefs::setInt("MathThree_Level_Name", 1);
    game.loadScene("map");
    // Opens the popup directly, past the check on arrival, so the refusal has to come from
    // PlayGame itself.
    showPlayPopup();
    game.script("tap PlayGame\nwait 1");
    EXPECT_EQ(world().sceneName(), "map");
    EXPECT_TRUE(Driver::shown("PanelHeart"));
}

TEST(PlayPopup, TheMapComesBackToTheLevelPlayedEvenIfItWasNeverTapped) {
    PlayedGame game;
    presetFrontier(5);
    Commondata::game_is_first_loading = false;
    // Differs from the chosen level 5 on purpose: if playing did not record the level, the map
    // would come back to 1.
    GameData::current_lv = 1;
    arriveFromLevel(game, 5);
    game.tap("PlayGame");
    waitForScene(game, "GameScene");
    game.loadScene("map");
    EXPECT_EQ(PlayedGame::the<MapMoveEvent>().currentLevel, 5);
}

TEST(PlayPopup, ALevelThatDoesNotExistHasNoGoalsAndCannotBePlayed) {
    // The nearest numbers on either side of the real levels, 1 to 270.
    for (const int level : {0, 271}) {
        PlayedGame game;
        Prefs::setInt("MathThree_Level_Name", level);
        game.loadScene("map");
        showPlayPopup();
        game.script("tap PlayGame\nwait 1");
        ASSERT_EQ(world().sceneName(), "map");
        EXPECT_THAT(goalPlaces(PlayedGame::the<TargetManager>()), ElementsAre());
    }
}

TEST(PlayPopup, ShowsTheStarsAndGoalsOfEachLevelTapped) {
    PlayedGame game;
    presetFrontier(2);
    // One entry, for level 1, whose first number is its stars. Level 2 has no entry and must show
    // none.
    Prefs::setString("global_item_level_infos", "[[2,500,1]]");
    game.loadScene("map");
    auto& preview = *world().scene().getInChildren<TargetManager>();
    // Replaces the loaded targets, so it must follow the scene load and precede the first tap. In
    // the first entry the second number, 4, matches the four slots shown; the third goal, 12-28,
    // reads "x 28", and 7-0 has an empty label.
    preview.levelTarget = {"2,4,2-40,3-40,12-28,7-0", "1,1,28-15"};

    game.script("tap 1\nuntil PanelPlay");
    EXPECT_TRUE(Driver::shown("stars_2") && !Driver::shown("stars_3"));
    EXPECT_EQ(preview.TargetName->text, "Weapon");
    // Neighbours stand 82 apart and the row is centred on 0, so its ends lie at one and a half
    // steps, 123.
    EXPECT_THAT(goalPlaces(preview), ElementsAre(-123, -41, 41, 123));
    EXPECT_EQ(preview.TargetTypeUILable[2]->text, "x 28");
    EXPECT_EQ(preview.TargetTypeUILable[3]->text, "");

    // The same TargetManager serves both levels, so the three slots that level 2 does not need
    // must be hidden again.
    game.script("tap CLoseLayer\ntap 2\nuntil PanelPlay");
    EXPECT_EQ(PlayedGame::textOf("LevelNumber"), "2");
    EXPECT_FALSE(Driver::shown("stars_1"));
    EXPECT_EQ(preview.TargetName->text, "Target");
    EXPECT_THAT(goalPlaces(preview), ElementsAre(0));
    EXPECT_EQ(preview.TargetGroup[0]->child("bg").get<Image>()->spriteName(), goalIconSprite(28));
    EXPECT_FALSE(Commondata::isGotoPlayPanel);
}

TEST(MapPanels, AVideoPaysOnlyWhenWatchedToItsEnd) {
    PlayedGame game;
    settings().ads = "local";
    // The three seconds after the skip give a late payment time to show itself.
    game.script("scene map\ntap ShowPanelAds\ntap playVideo\ntap SkipAd\nwait 3");
    EXPECT_EQ(Commondata::coin_count, 0);

    game.script("tap playVideo\nuntil PanelAdsReward");
    EXPECT_EQ(Commondata::coin_count, 200);
    // The reward panel closes by itself within this time and must clear the open flag too.
    game.wait(2.1F);
    EXPECT_FALSE(GameData::isPanelOpen || Driver::shown("PanelAdsReward"));
}

TEST(MapPanels, TheFirstNetworkStandsInForAMissingVideoAndPaysOnceWhenItCloses) {
    PlayedGame game;
    settings().ads = "local";
    game.script("scene map\ntap ShowPanelAds");
    game.waitFor("the first network's ad", [] { return ads().IsRewardedAdReady(); });
    // Marks the video as not ready, so playVideo has to fall back on the first network. That
    // network's own ad was awaited just before, or there would be nothing to show.
    ads()._RewardAdReady = false;
    game.script("tap playVideo\ntap SkipAd\nuntil PanelAdsReward");
    EXPECT_EQ(Commondata::coin_count, 200);

    // A showing that the map did not ask for.
    game.waitFor("the next ad", [] { return ads().IsRewardedAdReady(); });
    ads().ShowRewardedAd();
    game.script("tap SkipAd\nwait 1");
    EXPECT_EQ(Commondata::coin_count, 200);
}

TEST(MapPanels, TheHubOpensTheLivesPanelOnlyWhenALifeIsMissing) {
    PlayedGame game;
    game.script("scene map\ntap OpenHeartPanel");
    EXPECT_FALSE(GameData::isPanelOpen || Driver::shown("PanelHeart"));
    // The first tap came with full lives and opened nothing; one life fewer makes the same button
    // work.
    playerData().decrHeartNum();
    game.script("tap OpenHeartPanel\nuntil PanelHeart");
    PlayedGame::the<PanelManager>().CloseHeartPanel();
    EXPECT_FALSE(GameData::isPanelOpen || Driver::shown("PanelHeart"));
}

TEST(MapPanels, RatingOpensTheStorePageAndIsRemembered) {
    PlayedGame game;
    // The last tap comes after the rating and must do nothing: one address opened in all, and no
    // panel left open.
    game.script("scene map\ntap OpenRatePanel\ntap StartRate\ntap OpenRatePanel");
    EXPECT_THAT(Host::openedUrls(), ElementsAre(testing::EndsWith(settings().applicationId)));
    EXPECT_TRUE(playerData().GetRateStatus());
    EXPECT_FALSE(GameData::isPanelOpen);
}

TEST(MapPanels, TheGiftPopupDrawsItsOfferAnewEachTime) {
    PlayedGame game;
    game.loadScene("map");
    std::set<int> seen;
    // The set must end as exactly 0, 1 and 2. If the three are drawn evenly, twenty openings miss
    // one of them about once in 1,100 runs.
    for (int opening = 0; opening < 20; ++opening) {
        game.tap("GiftPanelShow");
        seen.insert(PlayedGame::the<PanelGift>().num);
        game.script("wait 0.6\ntap CLoseLayer");
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
}

TEST(MapPanels, TheMenuAndTheMapRestWhileMinimised) {
    PlayedGame game;
    for (const char* scene : {"LoadScene", "map"}) {
        game.loadScene(scene);
        // Minimised, game time stands still and the frame rate falls to 1; restoring must bring
        // back both values, in the menu as on the map.
        game.setPaused(true);
        EXPECT_EQ(std::pair(gameTime().scale, gameTime().targetFrameRate), std::pair(0.F, 1));
        game.setPaused(false);
        EXPECT_EQ(std::pair(gameTime().scale, gameTime().targetFrameRate), std::pair(1.F, 45));
    }
}

}  // namespace

}  // namespace crumb
