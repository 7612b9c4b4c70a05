/*
 * Runs the offer to go on after a lost level, from the panel's opening to the player's answer.
 * Opening it takes a hold on the board's input, which `withdrawBuyMorePanel` gives back. Coins and
 * a finished video both deal with the cause of the loss and meet in `resumePlay`, while a refusal
 * ends in `giveUp`. The cause, read from the rules' `noMoreType`, decides what is given: moves,
 * time or plain forgiveness.
 */
#include "board_engine/constants.h"
#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/game_ui_manager.h"
#include "player_data/commondata.h"
#include "player_data/game_data_manager.h"
#include "services/ads/mobile_ads_manager.h"

namespace crumb {
namespace {

/// By `StopReason`.
constexpr std::array kTitles{"No More Moves !", "No More Moves !", "The monster won", "The timeboom is triggered!"};

constexpr float kSecondsPerGivenMove = 0.3F;

}  // namespace

void GameUIManager::showBuyMorePanel(int noMoreType) {
    sounds().noMoveOrNoTime.play();
    sounds().panel_up.play();
    const bool hasVideo = ads().isVideoRewardedAdReady() || ads().IsRewardedAdReady();
    VideoButton->at(110, -120).setActive(hasVideo);
    // Without a video the coin button stands alone, so it moves from the left to the middle.
    CoinButton->at(hasVideo ? Vec2{-90, -120} : Vec2{0, -155});
    if (LoseTypePanelTitle && noMoreType >= 0 && noMoreType < std::ssize(kTitles)) {
        LoseTypePanelTitle->text = kTitles[noMoreType];
    }
    NoMoreCoin->setActive(false);
    buyMorePanel->setActive(true);
    gm().hold(InputHold::ContinueOffer);
}

void GameUIManager::withdrawBuyMorePanel() {
    // The video offer can stand in the continue's place; either face is the one offer.
    if (!buyMorePanel->activeSelf() && !PanelAds->activeSelf()) return;
    buyMorePanel->setActive(false);
    NoMoreCoin->setActive(false);
    PanelAds->setActive(false);
    gm().release(InputHold::ContinueOffer);
}

void GameUIManager::buyMoreConfirm() {
    sounds().button_click_ok.play();
    // A balance equal to the price is enough. Short of it, the panel stays open with the notice,
    // so the other answers remain possible.
    if (Commondata::coin_count < Constants::buy_movetime_need_coin) {
        NoMoreCoin->setActive(true);
        return;
    }
    sounds().coin_use.play();
    // Closed before anything is given: `grantVideoContinue` looks at this panel, so a video that
    // ends later gives nothing on top.
    buyMorePanel->setActive(false);
    if (wc().noMoreType == kNoMoreMoves) {
        addMoves(kContinueMoves);
    } else {
        forgiveLoss();
    }
    playerData().addConin_Count(-Constants::buy_movetime_need_coin);
    changeCoinNumLabel();
    resumePlay();
}

void GameUIManager::playVideo() {
    if (ads().isVideoRewardedAdReady()) {
        VideoAdsFinish = VideoPurpose::AddMove;
        ads().ShowVideoRewardAds(*this);
    } else if (ads().IsRewardedAdReady()) {
        ads().RewardAdClosed.subscribe(*this, [this] { OnRewardAdClosed(); });
        ads().ShowRewardedAd();
    }
}

void GameUIManager::OnRewardAdClosed() {
    // Dropped at the first answer, so that a later ad does not grant twice.
    ads().RewardAdClosed.unsubscribe(*this);
    grantVideoContinue();
}

void GameUIManager::grantVideoContinue() {
    // The network answers when it likes; by then the offer may have been paid for or declined.
    if (!buyMorePanel->activeSelf()) return;
    buyMorePanel->setActive(false);
    if (wc().noMoreType == kNoMoreMoves) {
        start(VisitVideoMovesAdded());
    } else {
        forgiveLoss();
    }
    resumePlay();
}

// A loss by time gets more seconds; one by another cause is relabelled as a lack of moves, so the
// old cause no longer stands.
void GameUIManager::forgiveLoss() {
    if (wc().noMoreType == kNoMoreTime) {
        wc().TimeGiven += kContinueSeconds;
    } else {
        wc().noMoreType = kNoMoreMoves;
    }
}

void GameUIManager::addMoves(int count) {
    wc().allowedMoves += count;
    updateMovedLable(wc().movesLeft());
}

Routine GameUIManager::VisitVideoMovesAdded() {
    highlightMoves(true);
    for (int i = 0; i < kContinueMoves; ++i) {
        addMoves(1);
        co_await seconds(kSecondsPerGivenMove);
    }
    highlightMoves(false);
}

// In a level with limited moves, at least one is left afterwards: with 0 left it adds 1, with -2
// it adds 3.
void GameUIManager::resumePlay() {
    // A bomb can go off on the very last move, and forgiving it alone would buy nothing.
    if (wc().isMaxMovesGame && wc().movesLeft() < 1) addMoves(1 - wc().movesLeft());
    wc().isBuy = 1;
    wc().resumePlay();
}

void GameUIManager::buyMoreCanel() {
    sounds().button_click_canel.play();
    buyMorePanel->setActive(false);
    giveUp();
}

void GameUIManager::CancelVisitVideoAddMoves() {
    PanelAds->setActive(false);
    giveUp();
}

void GameUIManager::giveUp() {
    // Declining an offer that no longer stands, once play has come back, ends nothing.
    if (gm().phase() != TurnPhase::Ending) return;
    wc().isGameOver = true;
    // Here 2 marks a declined continue, where `resumePlay` writes 1 for an accepted one.
    wc().isBuy = 2;
    wc().noBuyMoves();
}

}  // namespace crumb
