/*
 * Prepares the session when the start menu opens, then answers the menu's buttons and its back
 * key. `onCreate` stamps the first run; `onStart` loads the sound settings before it draws the
 * switches, and then deals with the reminder, the welcome coins and the promotion.
 * `PetGameData::CurrentPageStay` decides what the back key does, and `PressEscape` holds further
 * presses off until an action clears it. The exit panel is opened and closed through
 * `PetGameData::exit_game`, with a delayed hide that a reopening has to stop.
 */
#include "map_scene/start_menu/main_button.h"

#include "map_scene/menu_habits.h"
#include "map_scene/start_menu/exit_random_animation.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/system/host.h"
#include "platform/system/wall_clock.h"
#include "player_data/commondata.h"
#include "player_data/game_data.h"
#include "player_data/game_data_manager.h"
#include "player_data/mission_countdown.h"
#include "player_data/pet_game_data.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/notifications/notification_controller.h"
#include "services/promotion/cross_promo_controller.h"

namespace crumb {
namespace {

constexpr int kMainPage = 0;
constexpr int kPlayPage = 1;
constexpr int kWelcomeCoins = 200;
constexpr int kPromotionHours = 4;

void scheduleDailyReminder() {
    if (reminderIsOn() && Prefs::getInt(NotificationController::kHasDailyReminderKey) == 0)
        notifications().DailyRewardNotification();
}

void giveWelcomeGift() {
    if (Prefs::getInt("playerFirstGame") != 0) return;
    // The mark is stored along with the gift, so later starts find 1 above and return without
    // paying again.
    playerData().addConin_Count(kWelcomeCoins);
    Prefs::setInt("playerFirstGame", 1);
}

/// The missions' days count from it. One ahead of the clock, as a first launch with the clock set forward leaves,
/// would hold every mission back until the clock caught up: it counts from now, as the lives' stamp does.
void noteFirstRun() {
    const std::int64_t now = WallClock::localTicks();
    const std::int64_t firstRun = savedMoment(kFirstRunKey);
    // A stamp of 0 means that none is saved, and the clock's time is written quietly. With the
    // clock at 1000, a saved 900 stays, while a saved 1200 is logged and becomes 1000.
    if (firstRun != 0 && firstRun <= now) return;
    if (firstRun != 0) logWarning("The first run's time stamp {} is ahead of the clock; it counts as now", firstRun);
    Prefs::setString(kFirstRunKey, std::to_string(now));
}

/// Once a run, and never in the very first.
void offerPromotion() {
    // The stored key tells the very first run from later ones, while the flag in `GameData` lives
    // only as long as the process and limits the offer to one a run.
    if (Prefs::getInt("IsFirstLoadGame") == 0) {
        Prefs::setInt("IsFirstLoadGame", 1);
        GameData::isFirstLoadGame = false;
    }
    if (!GameData::isFirstLoadGame || !CrossPromoController::Instance) return;
    // Leaves before the flag is cleared, so the next start of the menu in the same run can still
    // make the offer.
    if (!CrossPromoController::AdLoaded) return logInfo("The promotion's picture has not arrived yet");
    GameData::isFirstLoadGame = false;
    CrossPromoController::Instance->ShowPromoWindow(kPromotionHours);
}

}  // namespace

void MainButton::onCreate() {
    GameData::SaveArea = kWholeScreen;
    noteFirstRun();
}

void MainButton::onStart() {
    Host::keepScreenAwake();
    gameTime().targetFrameRate = kMenuFrameRate;
    ads().ShowBannerAds();
    GameData::Music_state = playerData().MusicState();
    GameData::Sound_state = playerData().SoundState();
    showSwitches();
    scheduleDailyReminder();
    giveWelcomeGift();
    offerPromotion();
}

void MainButton::onUpdate() {
    if (!input().backPressed() || PressEscape) return;
    // Set before the action, because `Back_MainPanel` and `Exit_game` clear it as they finish; set
    // after them, it would block the next press. On a page other than these two nothing here
    // clears it, and the key stays blocked until something like `resumePlayPage` does.
    PressEscape = true;
    ap->button_click.play();
    if (PetGameData::CurrentPageStay == kPlayPage) {
        Back_MainPanel();
    } else if (PetGameData::CurrentPageStay == kMainPage) {
        Exit_game();
    }
}

void MainButton::onApplicationPause(bool paused) {
    restWhilePaused(paused);
}

void MainButton::PlayButton() {
    ads().HideBannerAds();
    ap->button_click.play();
    MainPanel->setActive(false);
    PetGameData::CurrentPageStay = kPlayPage;
}

void MainButton::RoomPlayButton() {
    if (GameData::IsMouseOverScreenUI()) return;
    ap->button_click.play();
    start(LoadLevelScene());
}

Routine MainButton::LoadLevelScene() {
    ads().HideBannerAds();
    co_await nextFrame();
    // Static, so it is still set when this menu's scene has gone and the map's has come.
    GameData::rewardPanel = true;
    world().loadScene("map");
}

void MainButton::Back_MainPanel() {
    // Relies on being called from the play page, where 1 less 1 gives `kMainPage`.
    --PetGameData::CurrentPageStay;
    ap->button_click.play();
    MainPanel->setActive(true);
    PressEscape = false;
}

void MainButton::resumePlayPage() {
    PetGameData::CurrentPageStay = kPlayPage;
    PressEscape = false;
}

void MainButton::showSwitches() {
    musicbutton->setSprite(GameData::Music_state ? "ui/switch/MusicOnPNG" : "ui/switch/MusicOffPNG");
    soundbutton->setSprite(GameData::Sound_state ? "ui/switch/SoundOnPNG" : "ui/switch/SoundOffPNG");
}

void MainButton::MusicButton() {
    if (GameData::IsMouseOverScreenUI()) return;
    // Tested before the change, so the click is heard when the music is switched off, not when it
    // is switched on.
    if (GameData::Music_state) ap->button_click.play();
    playerData().ChangeMusicState(!GameData::Music_state);
    showSwitches();
    ap->toggleBGM();
}

void MainButton::SoundButton() {
    if (GameData::IsMouseOverScreenUI()) return;
    if (GameData::Sound_state) ap->button_click.play();
    playerData().ChangeSoundState(!GameData::Sound_state);
    showSwitches();
    // Read again after `ChangeSoundState`, as `showSwitches` does, so the picture and the effects
    // follow the same value.
    ap->enableSoundFX = GameData::Sound_state;
}

void MainButton::MoreButton() {
    if (GameData::IsMouseOverScreenUI()) return;
    ap->button_click.play();
    MorePanel->get<Animator>()->play("morePanel");
}

void MainButton::Back_MorePanel() {
    ap->button_click.play();
    MorePanel->get<Animator>()->play("closeMorePanel");
}

void MainButton::RatingButton() {
    if (!GameData::IsMouseOverScreenUI()) shareProgress(playerData().getCurrentLevelNum());
}

void MainButton::FBButton() {
    ap->button_click.play();
}

void MainButton::CleanAllData() {
    playerData().cleanAllData();
    // The pictures and the player's effects flag only mirror the settings, so both are refreshed
    // after the wipe.
    showSwitches();
    ap->enableSoundFX = GameData::Sound_state;
}

void MainButton::OpenUrl(const std::string& url) {
    Host::openUrl(url);
}

void MainButton::Exit_game() {
    // Asking to exit while the panel is already open counts as a No, so a second press of the back
    // key closes it.
    if (PetGameData::exit_game) {
        ExitNo();
        return;
    }
    // A close that is still waiting out its second would otherwise hide the panel just after it is
    // opened again.
    closingExitPanel_.stop();
    ExitPanel->setActive(true);
    ExitPanel->get<ExitRandomAnimation>()->randomAnimation();
    PetGameData::exit_game = true;
    PressEscape = false;
}

void MainButton::ExitNo() {
    ap->button_click.play();
    // Cleared at once and not after the closing clip, so a back press during the clip opens the
    // panel again instead of closing it twice.
    PetGameData::exit_game = false;
    if (ExitPanel->get<ExitRandomAnimation>()->randomAnimation_close()) {
        closingExitPanel_ = start(LaterClose());
    } else {
        ExitPanel->setActive(false);
    }
    PressEscape = false;
}

Routine MainButton::LaterClose() {
    // Gives the closing clip a second to play before the panel goes. `randomAnimation_close` has
    // already stopped it taking touches.
    co_await seconds(1);
    ExitPanel->setActive(false);
}

void MainButton::QuitGame() {
    ap->button_click.play();
    Host::quit();
}

}  // namespace crumb
