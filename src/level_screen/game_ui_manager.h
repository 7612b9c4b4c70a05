// The screen around the board: goals, read-outs, pause, the offer to continue and the result.
// Each group of operations below has its own source file.
#pragma once

#include "board_engine/level_screen.h"
#include "level_screen/screen_parts.h"
#include "platform/ads/video_ad_network.h"

namespace crumb {

class GEAControlr;

class GameUIManager final : public Component,
                            public LevelScreen,
                            public VideoAdsShowListener,
                            public GoalSkins,
                            public Readouts,
                            public ContinueOffer,
                            public ResultPanels,
                            public PauseControls,
                            public Figures {
public:
    static constexpr int kContinueMoves = 5;
    static constexpr int kContinueSeconds = 10;

    // ---- game_ui_manager.cpp: set-up and the goal slots.
    void startGame();
    void changeTopTargetTypeLable(int index, int leftCount) override;
    std::string getFlyUpPieceSprite(GoalKind kind, int variant) const override;
    Node* getSlotUIPostion(const std::string& spriteName) override;

    // ---- readouts.cpp
    /// Also brings the star bar up to date.
    void updateScoreLable(std::int64_t score) override;
    void updateMovedLable(int moveleft) override;
    void updateTimeLable(float timeleft) override;
    void restartComboDisplay(int combo) override;
    void changeCoinNumLabel() override;
    static std::string getCoinNumberFont();
    void changePropertystatus(int propertyTag);
    bool takeFinishedBooster() override;
    void showTargetComplete() override;
    Node* CreateSuggest() override;

    // ---- continue_offer.cpp
    void showBuyMorePanel(int noMoreType) override;
    void buyMoreConfirm();
    void playVideo();
    void buyMoreCanel();
    void CancelVisitVideoAddMoves();

    // ---- level_result.cpp
    void showWinOrLose(bool playwon, std::int64_t score) override;
    void keepWin() override;
    /// Leaving now keeps the win and costs no life.
    bool isWinKept() const { return winKept_; }
    void GotoNextLevel();
    void CloseWinPanel();
    void CloseLosePanel();
    void RestartGame();

    // ---- adverts.cpp: the advertisement before a result's buttons, and the answers of the video network.
    void OnVideoAdsShowFailure(const std::string& adUnitId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& adUnitId, VideoAdsCompletionState state) override;

    // ---- pause.cpp
    void showPausePanel();
    /// A level that starts, or plays on, while the window is minimised comes back paused.
    void pauseIfMinimised();
    void hidePausePanel();
    void ExitGame();
    void ExitPanelClose();
    void changePauseButtons();
    void ToggleBGMOnClick();
    void ToggleSoundOnClick();
    /// Stops or starts the game clock, and tells the board's input.
    static void setPaused(bool paused);

    // ---- figures.cpp: the bear, the boss and the character.
    void countdonwAttack() override;
    void Bear_Attack();
    void updateBearLife(float totalLife, float currentLife) override;
    void showBossBlood(Node& bar, int current, int total) override;
    void makeBearAnimationHit() override;
    void makeBearAnimationAttack();
    void makeBearAnimationIdle();
    void hideBearAndUI();
    void makeAinmationIdle();
    void makeAinmationWin();
    void makeAinmationWinOnce();
    void showWhiteBG(int index);
    static void hideWhiteBG(Node& go);

    int currentLevel = 1;
    int starStatus = 0;                ///< Stars earned so far. Goal items earn them, not the score.
    std::vector<Ref<Node>> grouplist;  ///< Slot i shows goal i of `typeList`.

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    /// What the video that is showing was started for.
    enum class VideoPurpose { None, AddMove, WinAds, LoseAds };

    void choiceToptargetPanel();
    void InitTargetPanel();
    void placeLevelLabel();

    void refreshStars();
    Routine displayCombo(int num);
    void highlightMoves(bool on);

    void OnRewardAdClosed();
    void grantVideoContinue();
    void forgiveLoss();
    void addMoves(int count);
    Routine VisitVideoMovesAdded();
    void resumePlay();
    void withdrawBuyMorePanel() override;
    static void giveUp();

    void showWin(std::int64_t score);
    Routine WInWaitTime(float delay, int stars, std::int64_t score);
    void showLoss();

    void showWinAds();
    void showLoseAds();
    /// False when neither network has one ready.
    bool showResultAd(VideoPurpose purpose, void (GameUIManager::*onInterstitialClosed)());
    void WinOnInterstitialClosed();
    void LoseOnInterstitialClosed();
    void ShowWinButtonGroup();
    void ShowLoseButtonGroup();
    void finishVideo(const std::string& adUnitId, bool watched);

    void initSoundAndMusicButton();
    static void silenceMusic();

    void attackend(Node& go, Cell cell);
    static Routine destroyAttackEnd(Ref<Node> go);

    Ref<GEAControlr> GEAcontrolr;
    Ref<Label> attack_left_Label;
    // The combo label's size at rest, and at its largest.
    Vec3 oriScale{1};
    Vec3 newSize{1};
    RoutineHandle combo_;
    VideoPurpose VideoAdsFinish = VideoPurpose::None;
    bool minimised_ = false;
    bool winKept_ = false;    ///< The win is in the save, and leaving now costs no life.
    bool recordDue_ = false;  ///< The level's record is to rise to the stars and score of this frame.
    bool giftDue_ = false;    ///< The win has given the level's boosters, and its panel is yet to show them.
};

}  // namespace crumb
