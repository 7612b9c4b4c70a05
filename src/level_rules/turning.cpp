// What changes where it stands after a move: pop pieces, flip slates and crystal balls.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

/// By status, and then by side: face up, face down.
constexpr std::array<std::array<std::string_view, 2>, 3> kSlateClips{
    {{"LAN", "LAN 1"}, {"HUANG", "HUANG 1"}, {"HONG", "HONG 1"}}};
constexpr int kLastSlateStatus = 2;
constexpr float kSlateTurnSeconds = 1;
constexpr float kSlateRevealSeconds = 0.6F;
constexpr float kSlateMatchSeconds = 0.3F;
constexpr float kSlateFadeSeconds = 0.15F;

constexpr float kCrystalMatchSeconds = 0.7F;
constexpr float kCrystalAftermathSeconds = 0.5F;

void lookForMatch(Board& cell) {
    // Should the cell be busy now, the match scan catches up on it.
    cell.isActive = true;
    if (cell.isFilled() && !cell.isFalling) PieceDefinition::checkPattern(cell.arrayRef, PieceKind::Normal);
}

void fadeIn(Node& object) {
    object.alpha = 0;
    object.setActive(true);
    fadeTo(object, 1, kSlateFadeSeconds);
}

void fadeAway(Node& object) {
    fadeTo(object, 0, kSlateFadeSeconds).then([&object] {
        object.setActive(false);
        object.alpha = 1;
    });
}

void showWhatLiesOn(Board& slate, bool shown) {
    const auto show = [shown](const Ref<Node>& object) {
        if (object) (shown ? fadeIn : fadeAway)(*object);
    };
    if (slate.isFilled()) show(slate.piece()->thisPiece);
    for (const PanelInfo& layer : slate.panel.pi) {
        if (layer.pnd->kind == PanelKind::FlipSlate) continue;
        show(layer.frontPanel);
        show(layer.backPanel);
    }
}

}  // namespace

Routine WinningConditions::changePopStatus() {
    co_await nextFrame();
    const bool on = gm->moves % 2 != 0;
    const PieceList pieces = PopList;
    for (const PieceRef& piece : pieces) {
        if (on || !piece->master().isFalling) {
            piece->resetMe(gm->pieceKind(on ? PieceKind::PopOn : PieceKind::PopOff), piece->slotNum);
        }
        if (on && piece->is(PieceKind::PopOn)) lookForMatch(piece->master());
    }
}

bool WinningConditions::isFaceDown(const BoardPanel& panel) const {
    const auto slate = std::ranges::find(FlipSlatePanelList, &panel);
    return slate != FlipSlatePanelList.end() && !FlipSlatePanelIsFront[slate - FlipSlatePanelList.begin()];
}

void WinningConditions::showFlipState(size_t slate) {
    const Ref<Animator>& animator = FlipSlatePanelAnim[slate];
    if (animator) animator->play(kSlateClips[FlipSlatePanelStatus[slate]][FlipSlatePanelIsFront[slate] ? 0 : 1]);
}

void WinningConditions::InitFlipState() {
    for (size_t slate = 0; slate < FlipSlatePanelList.size(); ++slate) showFlipState(slate);
}

Routine WinningConditions::FlipSlateStatus() {
    co_await nextFrame();
    bool turned = false;
    for (size_t slate = 0; slate < FlipSlatePanelList.size(); ++slate) {
        if (FlipSlatePanelStatus[slate] < kLastSlateStatus) {
            ++FlipSlatePanelStatus[slate];
            showFlipState(slate);
        } else {
            FlipSlatePanelStatus[slate] = 0;
            start(FlipSlateFlip(slate, !FlipSlatePanelIsFront[slate]));
            turned = true;
        }
    }
    if (turned) co_await seconds(kSlateTurnSeconds);
}

Routine WinningConditions::FlipSlateFlip(size_t flipTag, bool flipDir) {
    Board& cell = FlipSlatePanelList[flipTag]->master();
    sounds().flipSlate_Turn.play();
    if (FlipSlatePanelAnim[flipTag]) FlipSlatePanelAnim[flipTag]->play(flipDir ? "shiban_2" : "shiban_1");
    co_await seconds(flipDir ? kSlateRevealSeconds : 0);
    FlipSlatePanelIsFront[flipTag] = flipDir;
    showWhatLiesOn(cell, flipDir);
    gm->notifyBoardHasChanged();
    if (!flipDir) co_return;
    co_await seconds(kSlateMatchSeconds);
    lookForMatch(cell);
}

Routine WinningConditions::ChangeCrystalBall() {
    co_await nextFrame();
    if (CrystalBallList.empty()) co_return;
    const PieceList balls = CrystalBallList;
    for (const PieceRef& ball : balls) {
        if (!ball->master().isFalling) recolour(*ball);
    }
    co_await seconds(kCrystalMatchSeconds);
    for (const PieceRef& ball : balls) {
        if (ball->is(PieceKind::CrystalBall)) lookForMatch(ball->master());
    }
    co_await seconds(kCrystalAftermathSeconds);
}

void WinningConditions::recolour(GamePiece& ball) const {
    std::vector<int> colours = gm->normalWeights;
    for (int slot = 0; gm->normalWeights.empty() && slot < kEverydayColours; ++slot) colours.push_back(slot);
    std::erase(colours, ball.slotNum);
    if (colours.empty()) return;
    ball.resetMe(gm->pieceKind(PieceKind::CrystalBall), playRandom().pick(colours));
    // The player gets to see the new colour before a line that it makes is taken.
    ball.master().isActive = false;
}

}  // namespace crumb
