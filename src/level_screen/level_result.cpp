/*
 * Carries a finished level from the verdict to the map. A win is saved by `keepWin`, which may run
 * before the verdict; then come the gift, the win panel with its stars, and the advertisement. A
 * loss shows its panel at once, takes a life and goes on to the advertisement a second later. The
 * button handlers leave for the map and pass their choice on in `Commondata`.
 */
#include <utility>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/game_ui_manager.h"
#include "level_screen/result/game_win_add_coin_skill.h"
#include "level_screen/result/gea_controlr.h"
#include "level_screen/result/result_save.h"
#include "level_screen/result/reward_property.h"
#include "platform/scene/world.h"
#include "player_data/commondata.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

constexpr float kGiftSeconds = 2;

}  // namespace

void GameUIManager::showWinOrLose(bool playwon, std::int64_t score) {
    if (!GameWinPanel || !GameLosePanel) return;
    // A pause in this very frame did not stop the verdict, and the result would cover it with the clock stopped.
    hidePausePanel();
    if (playwon) {
        showWin(score);
    } else {
        showLoss();
    }
}

void GameUIManager::keepWin() {
    // `showWin` calls this again after an early call; the flag keeps the win, the gift and the
    // coins from being counted twice.
    if (std::exchange(winKept_, true)) return;
    // Must come before `pay`, which picks the coins by the win count that this call leaves in
    // `GameData::LevelPlayTime`.
    windata(currentLevel, starStatus, gm().score);
    MissionUpdata(currentLevel);
    if (wc().isAttackBearGame) countBeatenBear();
    giftDue_ = RewardProperty::isDue(currentLevel);
    if (giftDue_) RewardProperty::give(currentLevel);
    // They depend only on how often the level has been won, which is settled now.
    winCoins->pay();
    changeCoinNumLabel();
}

void GameUIManager::showWin(std::int64_t score) {
    // The rest of what the win earns is written in this one frame, before anything is shown.
    if (winKept_) raiseRecord(currentLevel, starStatus, score);
    keepWin();

    const bool hasGift = giftDue_;
    if (hasGift) {
        Panelrew->showRewardPanel(currentLevel);
        sounds().game_reward.play();
    }
    start(WInWaitTime(hasGift ? kGiftSeconds : 0, starStatus, score));
}

Routine GameUIManager::WInWaitTime(float delay, int stars, std::int64_t score) {
    co_await seconds(delay);
    Panelrew->hideRewardPanel();
    sounds().level_win.play();
    GameWinPanel->setActive(true);
    currentScore->setNumber(score);
    WinPanel_LevelNum->setNumber(currentLevel);
    changeCoinNumLabel();
    GEAcontrolr->showWinDialog(stars);
    // With three stars the last one lights after 2 seconds and this wait is 3 * 0.5 + 1 = 2.5, so
    // the advertisement comes half a second after it.
    co_await seconds(static_cast<float>(stars) * 0.5F + 1);
    showWinAds();
}

void GameUIManager::showLoss() {
    if (playerData().data.isMusicOn) sounds().level_lose.play();
    silenceMusic();
    GameLosePanel->setActive(true);
    LosePanel_LevelNum->setNumber(currentLevel);
    GEAcontrolr->showLoseDialog();
    // The life goes as the panel appears, so neither closing the panel nor restarting takes
    // another.
    subtractHeart();
    after(1, [this] { showLoseAds(); });
}

void GameUIManager::GotoNextLevel() {
    sounds().button_click_ok.play();
    Commondata::isMoved = true;
    const int next = playerData().getLevelNumber() + 1;
    playerData().setLevelNumber(std::min(next, kLevelCount));
    // With `getCurrentLevelNum()` at 12, going on from level 11 sets the flag, while going on from
    // level 7 makes `next` 8 and only opens the map. Past the last level the flag stays false.
    Commondata::isGotoPlayPanel = next <= kLevelCount && next == playerData().getCurrentLevelNum();
    world().loadScene("map");
}

void GameUIManager::CloseWinPanel() {
    sounds().button_click_canel.play();
    // Clears what `windata` sets on a first win.
    Commondata::isMoved = false;
    world().loadScene("map");
}

void GameUIManager::CloseLosePanel() {
    sounds().button_click_canel.play();
    world().loadScene("map");
}

void GameUIManager::RestartGame() {
    sounds().button_click_ok.play();
    Commondata::isGotoPlayPanel = true;
    world().loadScene("map");
}

}  // namespace crumb
