// What changes where it stands after a move: the flip slates.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"

namespace crumb {
namespace {

/// By status, and then by side: face up, face down.
constexpr std::array<std::array<std::string_view, 2>, 3> kSlateClips{
    {{"LAN", "LAN 1"}, {"HUANG", "HUANG 1"}, {"HONG", "HONG 1"}}};
// Highest status, and so the last row of `kSlateClips`; a larger value would index past the table.
constexpr int kLastSlateStatus = 2;
constexpr float kSlateTurnSeconds = 1;
constexpr float kSlateRevealSeconds = 0.6F;
constexpr float kSlateMatchSeconds = 0.3F;
constexpr float kSlateFadeSeconds = 0.15F;

void fadeIn(Node& object) {
    // Alpha drops to 0 before the object is switched on, so it does not flash up at full strength.
    object.alpha = 0;
    object.setActive(true);
    fadeTo(object, 1, kSlateFadeSeconds);
}

void fadeAway(Node& object) {
    fadeTo(object, 0, kSlateFadeSeconds).then([&object] {
        // The object stays active until the fade is over. Alpha then returns to 1, so that code
        // which merely activates it again gets a visible object.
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
        // The slate's own layer is left out, so it stays in view while the piece and the other
        // layers of its cell come or go.
        if (layer.pnd->kind == PanelKind::FlipSlate) continue;
        show(layer.frontPanel);
        show(layer.backPanel);
    }
}

}  // namespace

void lookForLines(Board& cell) {
    // Should the cell be busy now, the match scan catches up on it.
    cell.isActive = true;
    if (cell.isFilled() && !cell.isFalling) PieceDefinition::checkPattern(cell.arrayRef, PieceKind::Normal);
}

// The slate lists run in parallel: the panel's position in `FlipSlatePanelList` is its index in
// the others. A panel that is not in the list counts as not face down.
bool WinningConditions::isFaceDown(const BoardPanel& panel) const {
    const auto slate = std::ranges::find(FlipSlatePanelList, &panel);
    return slate != FlipSlatePanelList.end() && !FlipSlatePanelIsFront[slate - FlipSlatePanelList.begin()];
}

void WinningConditions::showFlipState(size_t slate) {
    const Ref<Animator>& animator = FlipSlatePanelAnim[slate];
    // Status picks the row and the side the column: status 1 face down plays "HUANG 1". A slate
    // without an animator keeps its state and just plays nothing.
    if (animator) animator->play(kSlateClips[FlipSlatePanelStatus[slate]][FlipSlatePanelIsFront[slate] ? 0 : 1]);
}

void WinningConditions::InitFlipState() {
    for (size_t slate = 0; slate < FlipSlatePanelList.size(); ++slate) showFlipState(slate);
}

// Moves each slate one step on. From status 0, two runs show statuses 1 and 2, and the third sets
// it back to 0 and turns the slate over.
Routine WinningConditions::FlipSlateStatus() {
    co_await nextFrame();
    bool turned = false;
    for (size_t slate = 0; slate < FlipSlatePanelList.size(); ++slate) {
        if (FlipSlatePanelStatus[slate] < kLastSlateStatus) {
            ++FlipSlatePanelStatus[slate];
            showFlipState(slate);
        } else {
            FlipSlatePanelStatus[slate] = 0;
            // Started without being awaited, so that slates which are due turn together rather
            // than one after another.
            start(FlipSlateFlip(slate, !FlipSlatePanelIsFront[slate]));
            turned = true;
        }
    }
    // One wait covers all the turns: the longest, to face up, takes 0.6 + 0.3 = 0.9 seconds.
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
    // Longer than the 0.15 second fade, so the piece is fully visible before it can match.
    co_await seconds(kSlateMatchSeconds);
    lookForLines(cell);
}

}  // namespace crumb
