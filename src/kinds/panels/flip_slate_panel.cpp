#include "kinds/panels/flip_slate_panel.h"

namespace crumb {

void FlipSlatePanel::onPanelCreate(BoardPanel& bp) {
    if (!enlist(wc().FlipSlatePanelList, &bp)) return;
    wc().FlipSlatePanelStatus.push_back(0);
    wc().FlipSlatePanelAnim.emplace_back();
    wc().FlipSlatePanelIsFront.push_back(bp.skinTag == 0);
    // Now that its side is known: binds the slate's object, and hides what lies under a face-down one.
    bp.createPanels();
}

void FlipSlatePanel::onSkinCreated(BoardPanel& bp, Node& object) {
    if (const auto slate = indexIn(wc().FlipSlatePanelList, &bp)) object.getOrAdd<FlipSlateState>().bind(*slate);
}

bool FlipSlatePanel::isFaceUp(BoardPanel& bp) {
    const auto slate = indexIn(wc().FlipSlatePanelList, &bp);
    return slate && wc().FlipSlatePanelIsFront[*slate];
}

void FlipSlateState::bind(int slate) {
    wc().FlipSlatePanelAnim[slate] = node().getInChildren<Animator>();
    wc().showFlipState(slate);
}

}  // namespace crumb
