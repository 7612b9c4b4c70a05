/*
 * Turns slates over on every third move, and shows or hides the piece and layers that share their
 * cell. A slate's index ties together slates, animators, statuses and faceUp, so the four lists
 * must grow in step. afterMove advances the statuses and starts turnOver, which changes faceUp,
 * the value behind the gravity, match and switch answers.
 */
#include "kinds/panels/flip_slate_panel.h"

namespace crumb {
namespace {

/// By status, and then by side: face up, face down.
constexpr std::array<std::array<std::string_view, 2>, 3> kSlateClips{
    {{"LAN", "LAN 1"}, {"HUANG", "HUANG 1"}, {"HONG", "HONG 1"}}};
constexpr int kLastSlateStatus = 2;
constexpr float kFirstSlateDisplaySeconds = 1.5F;
constexpr float kSlateTurnSeconds = 1;
constexpr float kSlateRevealSeconds = 0.6F;
constexpr float kSlateMatchSeconds = 0.3F;
constexpr float kSlateFadeSeconds = 0.15F;

FlipSlatePanel& slateKind() {
    return static_cast<FlipSlatePanel&>(gm().panelKind(PanelKind::FlipSlate));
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
        // The slate's own layer stays visible, as it plays the turning clip.
        if (layer.pnd->kind == PanelKind::FlipSlate) continue;
        show(layer.frontPanel);
        show(layer.backPanel);
    }
}

}  // namespace

void FlipSlatePanel::onStart() {
    after(kFirstSlateDisplaySeconds, [this] {
        for (size_t slate = 0; slate < slates.size(); ++slate) showState(slate);
    });
}

void FlipSlatePanel::onPanelCreate(BoardPanel& bp) {
    if (!enlist(slates, &bp)) return;
    // The lists need their new entries before createPanels runs, because bind writes the animator
    // and showState reads the status and side at that index.
    statuses.push_back(0);
    animators.emplace_back();
    faceUp.push_back(bp.skinTag == 0);
    // Now that its side is known: binds the slate's object, and hides what lies under a face-down one.
    bp.createPanels();
}

void FlipSlatePanel::onSkinCreated(BoardPanel& bp, Node& object) {
    if (const auto slate = indexIn(slates, &bp)) object.getOrAdd<FlipSlateState>().bind(*slate);
}

bool FlipSlatePanel::isFaceUp(const BoardPanel& bp) const {
    const auto slate = std::ranges::find(slates, &bp);
    return slate != slates.end() && faceUp[slate - slates.begin()];
}

// Not the reverse of isFaceUp: for a cell that is not listed both return false, so it counts as
// solid but hides nothing.
bool FlipSlatePanel::hidesWhatLiesOn(const BoardPanel& bp) const {
    const auto slate = std::ranges::find(slates, &bp);
    return slate != slates.end() && !faceUp[slate - slates.begin()];
}

void FlipSlatePanel::showState(size_t slate) {
    const Ref<Animator>& animator = animators[slate];
    if (animator) animator->play(kSlateClips[statuses[slate]][faceUp[slate] ? 0 : 1]);
}

Routine FlipSlatePanel::afterMove() {
    co_await nextFrame();
    bool turned = false;
    for (size_t slate = 0; slate < slates.size(); ++slate) {
        // From status 0 the first move gives 1, the second 2, and the third turns the slate and
        // starts again at 0.
        if (statuses[slate] < kLastSlateStatus) {
            ++statuses[slate];
            showState(slate);
        } else {
            statuses[slate] = 0;
            start(turnOver(slate, !faceUp[slate]));
            turned = true;
        }
    }
    // Turning face up takes 0.6 s to the reveal and 0.3 s more to the match, so 1 s covers both.
    if (turned) co_await seconds(kSlateTurnSeconds);
}

Routine FlipSlatePanel::turnOver(size_t slate, bool up) {
    Board& cell = slates[slate]->master();
    sounds().flipSlate_Turn.play();
    if (animators[slate]) animators[slate]->play(up ? "shiban_2" : "shiban_1");
    co_await seconds(up ? kSlateRevealSeconds : 0);
    // Until here a slate turning up still answers as a wall. The side must change before the board
    // is told to look again.
    faceUp[slate] = up;
    showWhatLiesOn(cell, up);
    gm().notifyBoardHasChanged();
    if (!up) co_return;
    co_await seconds(kSlateMatchSeconds);
    lookForLines(cell);
}

void FlipSlateState::bind(int slate) {
    slateKind().animators[slate] = node().getInChildren<Animator>();
    slateKind().showState(slate);
}

}  // namespace crumb
