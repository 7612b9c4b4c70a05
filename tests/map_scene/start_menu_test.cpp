/*
 * Plays the loading screen, the start menu, the title page and a few small display components
 * through PlayedGame, which loads a scene, taps nodes by name and lets time pass. The results are
 * then read from the screen through Driver, from the save through Prefs and playerData, or from
 * Host for quitting and copied text. Where a value has to come back from the save rather than from
 * memory, the test calls restart and loads the scene again. Some state, such as Commondata, is
 * static and is read or set directly.
 */
#include "map_scene/display/small_displays.h"
#include "map_scene/scene_loaders.h"
#include "map_scene/start_menu/main_button.h"
#include "map_scene/start_menu/panel_pet_ads.h"
#include "map_test_support.h"
#include "platform/system/host.h"
#include "platform/widgets/slider.h"

namespace crumb {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(LoadingScreen, TheBarClimbsAHundredthAFrameAndIsFullBeforeTheMenuShows) {
    PlayedGame game;
    game.loadScene("Loading");
    float shown = PlayedGame::the<Slider>().value();
    // The scene name is tested before the slider is looked up, so shown ends as the last value
    // seen while Loading was still up, and that value must be 1. From an empty bar, a hundredth a
    // frame takes about 100 frames; 300 merely bounds the wait.
    for (int frame = 0; frame < 300 && world().sceneName() == "Loading"; ++frame) {
        const float now = PlayedGame::the<Slider>().value();
        ASSERT_GE(now, shown);
        ASSERT_LE(now, shown + 0.0101F);
        shown = now;
        game.step();
    }
    EXPECT_EQ(world().sceneName(), "LoadScene");
    EXPECT_FLOAT_EQ(shown, 1);
}

TEST(StartMenu, TheFirstRunGiftAndItsDateAreGivenOnce) {
    PlayedGame game;
    game.loadScene("LoadScene");
    EXPECT_EQ(Commondata::coin_count, 200);
    EXPECT_EQ(Prefs::getInt("IsFirstLoadGame"), 1);
    EXPECT_EQ(Prefs::getInt("HasDailyRewardNotifi"), 0) << "the reminder is off until the player ticks it";
    const std::string firstRun = Prefs::getString("MissionData");
    // The save counts ten million units a second, so 600,000,000 make a minute. Integer division
    // drops whatever is left below a minute, and both sides come to 1,064,752,560.
    EXPECT_EQ(std::stoll(firstRun) / 600'000'000, 63'885'153'600 / 60) << "noon on 10 June 2025, in minutes";

    // With the clock moved on, a date written again at the second launch would differ from
    // firstRun.
    WallClock::advance(5000);
    game.restart();
    game.loadScene("LoadScene");
    EXPECT_EQ(Commondata::coin_count, 200);
    EXPECT_EQ(Prefs::getString("MissionData"), firstRun);
    // Once ticked, each launch keeps it scheduled.
    Prefs::setInt("notificationIsClicked", 1);
    game.restart();
    game.loadScene("LoadScene");
    EXPECT_EQ(Prefs::getInt("HasDailyRewardNotifi"), 1);
}

TEST(StartMenu, TheBackKeyWalksBackAndThenTogglesTheExitPanel) {
    PlayedGame game;
    game.loadScene("LoadScene");
    game.tap("PlayButton");
    game.back();
    EXPECT_TRUE(Driver::shown("MainPanel"));
    EXPECT_FALSE(Driver::shown("ExitPanel"));

    game.back();
    EXPECT_TRUE(Driver::shown("ExitPanel"));
    game.back();
    game.wait(1.1F);
    EXPECT_FALSE(Driver::shown("ExitPanel"));

    // Reopened while it is still closing, it stays.
    for (int press = 0; press < 3; ++press) game.back();
    // The three presses open, close and reopen the panel. This wait outlasts the 1.1 seconds in
    // which the close above finished, so a close still running would have taken QuitGame away by
    // now.
    game.wait(2);
    game.tap("QuitGame");
    EXPECT_TRUE(Host::quitRequested());
}

TEST(StartMenu, TheSwitchesAreSavedAndShowTheirState) {
    PlayedGame game;
    game.script("scene LoadScene\ntap MusicButton\ntap SoundButton");
    game.restart();
    game.loadScene("LoadScene");
    const auto& menu = PlayedGame::the<MainButton>();
    EXPECT_THAT(menu.musicbutton->spriteName(), EndsWith("MusicOffPNG"));
    EXPECT_THAT(menu.soundbutton->spriteName(), EndsWith("SoundOffPNG"));

    // One more tap turns the sound back on while the music stays off, so the two switches are
    // saved apart.
    game.tap("SoundButton");
    EXPECT_THAT(menu.soundbutton->spriteName(), EndsWith("SoundOnPNG"));
    EXPECT_TRUE(playerData().SoundState());
    EXPECT_FALSE(playerData().MusicState());
}

TEST(StartMenu, TheMorePanelSharesAndErasesOnlyAfterAsking) {
    PlayedGame game;
    presetFrontier(12);
    game.script("scene LoadScene\ntap MoreButton\ntap RatingButton");
    EXPECT_THAT(Host::copiedText(), HasSubstr(settings().applicationId + " , I was on 12 Stage."));

    game.script("tap Show EraseQuestion\ntap Hide EraseQuestion");
    EXPECT_EQ(playerData().getCurrentLevelNum(), 12);
    // As after a level's "Restart", which asks the map for the level's play popup.
    Commondata::isGotoPlayPanel = true;
    // Erasing has to drop the pending popup request too, or PanelPlay would open for progress that
    // no longer exists.
    game.script("tap Show EraseQuestion\ntap CleanAllData\ntap Back_MorePanel\ntap PlayButton");
    EXPECT_EQ(playerData().getCurrentLevelNum(), 1);
    EXPECT_FALSE(Commondata::isGotoPlayPanel);
    game.script("tap RoomPlayButton\nwait 2");
    EXPECT_FALSE(Driver::shown("PanelPlay")) << "a popup of level " << playerData().getLevelNumber();
}

TEST(StartMenu, ThePetAdvertLeadsToThePetPagesAndBack) {
    PlayedGame game;
    game.script("scene LoadScene\ntap PlayButton");
    auto& advert = *world().find("PanelPetAds")->get<PanelPetAds>();
    advert.node().setActive(true);
    game.script("tap IknowBtnClick\nwait 0.6");
    EXPECT_TRUE(advert.PetPanel->active());
    EXPECT_FALSE(advert.playPanel->active() || advert.node().active());

    advert.buyPet();
    EXPECT_EQ(PetGameData::CurrentPageStay, 3);
    advert.Back_BuyPetPanel();
    advert.closePetPanel();
    EXPECT_FALSE(advert.PetPanel->active() || advert.BuyPetsPanel->active());

    advert.node().setActive(true);
    game.tap("CLoseLayer");
    EXPECT_FALSE(advert.node().active()) << "it comes back onto the screen for a second showing";
}

TEST(StartMenu, ThePlayPageShowsThePetGroupOnlyWithAPet) {
    for (const int pet : {kNoPet, 3}) {
        PlayedGame game;
        Prefs::setInt("PetsDatas_currentPetId", pet);
        game.loadScene("LoadScene");
        EXPECT_EQ(Driver::shown("ChildAndPets") != nullptr, pet != kNoPet);
        EXPECT_EQ(Driver::shown("Child") != nullptr, pet == kNoPet);
    }
}

TEST(TitlePage, EachButtonLoadsItsSceneAndTheBackKeyQuits) {
    PlayedGame game;
    settings().testMode = true;
    for (const auto& [button, scene] :
         {std::pair{"startButtonClick", "LevelScene"}, {"levelButtonclick", "map"}, {"LoadThisLevel", "AdsTest"}}) {
        game.loadScene("Title");
        game.tap(button);
        waitForScene(game, scene);
    }
    game.script("scene Title\nback");
    EXPECT_TRUE(Host::quitRequested());
}

TEST(SmallDisplays, TheSafeAreaPushesAContainerBelowANotch) {
    const UIPosition placement;
    // The screen is scaled to a width of 480, so 2340 pixels become 1040 units and the top lies
    // 520 above the centre. A safe area ending at 2250 is 90 pixels lower, which is 40 units,
    // hence 480.
    EXPECT_FLOAT_EQ(placement.safeTop({1080, 2340}, 2340), 520);
    EXPECT_FLOAT_EQ(placement.safeTop({1080, 2340}, 2250), 480);
}

TEST(SmallDisplays, EffectsEndThemselvesAndTheRingSpins) {
    PlayedGame game;
    game.loadScene([](Node& scene) {
        scene.addChild("short").add<DestoryByMyself>();
        scene.addChild("long").add<EffectManager>();
        scene.addChild("ring").add<RotateGuangQuan>();
    });
    game.wait(1.1F);
    // An angle of -330 after 1.1 seconds is 300 degrees a second, and the margin of 14 allows for
    // a little under 0.05 seconds of extra time.
    EXPECT_NEAR(world().find("ring")->angle, -330, 14);
    EXPECT_FALSE(world().find("short"));
    EXPECT_TRUE(world().find("long"));
    game.wait(1);
    EXPECT_FALSE(world().find("long"));
}

}  // namespace

}  // namespace crumb
