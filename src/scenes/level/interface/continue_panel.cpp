// The offer to play on, for coins or for a video.

#include <fmt/format.h>

#include "board_engine/constants.h"
#include "level_screen/effects/when_shown.h"
#include "scenes/level/interface/parts.h"

namespace crumb {
namespace {

using kit::Glaze;

// Builds two popups that take turns, `buyMorePanel` and `PanelAds`, and a notice under the first
// for a player short of coins. The buttons reach the panels through `gum` when pressed, so a panel
// may be stored there after the buttons that switch to it are built. The prize, the question and
// the purse depend on the moment, so they are filled in when the offer is shown and not at build
// time.
struct Promise {
    std::string prize;
    std::string words;
};

Promise promiseFor(int noMoreType) {
    // If `kContinueMoves` were 5, running out of moves would give "+5" and "Play on with 5 more
    // moves?". Any reason besides moves and time gets the general wording, so the panel is never
    // left without a text.
    switch (noMoreType) {
        case kNoMoreMoves:
            return {fmt::format("+{}", GameUIManager::kContinueMoves),
                    fmt::format("Play on with {} more moves?", GameUIManager::kContinueMoves)};
        case kNoMoreTime:
            return {fmt::format("+{}", GameUIManager::kContinueSeconds),
                    fmt::format("Play on for {} more seconds?", GameUIManager::kContinueSeconds)};
        default: return {"Go!", "Take a second chance?"};
    }
}

void buildPromise(const kit::Popup& panel, const WinningConditions& rules) {
    kit::shine(panel.dialog, {0, 68}, 210);
    kit::picture(panel.dialog, "biscuit", "level/story/more", {0, 68});
    Label& prize = kit::label(panel.dialog, "prize", "", {0, 71}, kit::white(46, {88, 60}));
    Label& words = kit::label(panel.dialog, "words", "", {0, -44}, kit::plum(24, {340, 60}));
    // Under the offer's buttons, in the frame: above it the purse would cover the star bar.
    Label& purse = kit::counterPill(panel.dialog, "purse", "ui/icon/coin", {0, -214}, 150);
    // The callback keeps references to the three labels and to `rules`, so the labels and the
    // scene's winning conditions must live as long as the panel. Reading `noMoreType` here picks
    // up why the level stopped this time.
    panel.root.add<WhenShown>([&] {
        const Promise promise = promiseFor(rules.noMoreType);
        prize.text = promise.prize;
        words.text = promise.words;
        purse.text = GameUIManager::getCoinNumberFont();
    });
}

/// Takes the offer's place, and gives it back for as long as the video runs.
Node& buildVideoOffer(Node& ui, GameUIManager& gum) {
    const auto panel = kit::popup(ui, "PanelAds", "Play on for free", {400, 400});
    panel.root.child("shield").add<kit::FadeIn>();
    kit::icon(panel.dialog, "video", "ui/icon/video", {0, 62}, 112);
    kit::label(panel.dialog, "words", "Watch a short video\nand keep playing.", {0, -30}, kit::plum(23));
    // The offer is back on screen before `playVideo` is called, so the two panels have already
    // changed places when the video is requested.
    const auto watch = [&gum] {
        gum.PanelAds->setActive(false);
        gum.buyMorePanel->setActive(true);
        gum.playVideo();
    };
    // The buttons are 156 wide with centres at -84 and 84, so their inner edges lie at -6 and 6,
    // leaving a gap of 12 points.
    kit::textButton(panel.dialog, "Give up", Glaze::Pink, {-84, -116}, {156, 64},
                    handler("CancelVisitVideoAddMoves", gum, &GameUIManager::CancelVisitVideoAddMoves));
    kit::textButton(panel.dialog, "Watch", Glaze::Green, {84, -116}, {156, 64}, {"WatchVideo", watch});
    return panel.root;
}

/// Below the offer, which stays open. It points to the video when there is one.
Node& buildCoinNotice(Node& dialog, GameUIManager& gum) {
    // The dialog is 520 high and ends at -260; the notice is 76 high and starts at -268, which
    // leaves 8 points between them. As a child of the dialog it goes away with the offer.
    Node& notice = kit::picture(dialog, "NoMoreCoin", "ui/panel/bubble", {0, -306}, {340, 76}).node().hidden();
    notice.add<kit::PopIn>();
    kit::icon(notice, "coins", "ui/icon/coins", {-128, 3}, 46);
    kit::label(notice, "words", "Not enough coins", {0, 2}, kit::plum(22));
    const auto offerVideo = [&gum] {
        gum.buyMorePanel->setActive(false);
        gum.PanelAds->setActive(true);
    };
    Node& video = kit::iconButton(notice, "video", Glaze::Purple, {128, 2}, 48, {"OfferVideo", offerVideo});
    // Whether a video is on offer is taken from the offer's own video button each time the notice
    // appears, so the two cannot disagree at that moment.
    notice.add<WhenShown>([&] { video.setActive(gum.VideoButton->activeSelf()); });
    return notice;
}

}  // namespace

void buildContinuePanel(LevelScene& scene, GameUIManager& gum) {
    const auto panel = kit::popup(scene.ui, "buyMorePanel", "", {440, 520});
    gum.buyMorePanel = panel.root;
    // As behind the result panels, the board darkens gradually.
    panel.root.child("shield").add<kit::FadeIn>();
    // The title is built empty and handed to `gum`, since it depends on how the level was lost.
    gum.LoseTypePanelTitle = panel.title;
    panel.closeButton(handler("buyMoreCanel", gum, &GameUIManager::buyMoreCanel));
    buildPromise(panel, scene.wc);
    // This button and the video button are both built at the dialog's centre; their final places
    // are not decided here.
    gum.CoinButton = kit::iconTextButton(panel.dialog, "ui/icon/coin",
                                         std::to_string(Constants::buy_movetime_need_coin), Glaze::Green, {0, 0},
                                         {196, 68}, handler("buyMoreConfirm", gum, &GameUIManager::buyMoreConfirm));
    gum.VideoButton = kit::iconTextButton(panel.dialog, "ui/glyph/video", "Free", Glaze::Purple, {0, 0}, {156, 68},
                                          handler("playVideo", gum, &GameUIManager::playVideo));
    gum.NoMoreCoin = buildCoinNotice(panel.dialog, gum);
    gum.PanelAds = buildVideoOffer(scene.ui, gum);
}

}  // namespace crumb
