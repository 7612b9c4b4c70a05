/*
 * Builds popups as small node trees and animates them as they are shown and hidden. popup() makes
 * a hidden root with the shield first and the dialog after it, and returns references into that
 * tree, so a Popup is usable while those nodes live. FadeIn passes its shade on through one
 * process-wide record, which onDisable writes and the next onEnable reads.
 */
#include "scenes/kit/popup.h"

#include "platform/core/game_time.h"
#include "platform/motion/tween.h"
#include "platform/scene/world.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"

namespace crumb::kit {

Node& Popup::closeButton(Handler onTap) const {
    return iconButton(dialog, "close", Glaze::Pink, size / 2.F - Vec2{16, 18}, 54, std::move(onTap));
}

Popup popup(Node& parent, std::string name, std::string title, Vec2 size, int order) {
    Node& root = parent.addChild(std::move(name)).hidden().ordered(order);
    shield(root);
    Node& dialog = root.addChild("dialog");
    dialog.add<PopIn>();
    picture(dialog, "frame", "ui/panel/frame", {0, 0}, size);
    Label& heading = ribbon(dialog, "title", std::move(title), {0, size.y / 2 - 6}, size.x - 72);
    return {root, dialog, heading, size};
}

Node& shield(Node& parent, std::string name) {
    Node& node = parent.addChild(std::move(name));
    node.add<ColorBox>(kScreenSize, rgb(0x2e0d24, 0.66F));
    node.add<Shield>();
    return node;
}

namespace {

/// The shade of the last dimmer that went away, and when.
struct LastDimmer {
    long frame = -2;
    float alpha = 0;
    Ref<Node> scene;  ///< Absent once that scene has gone: a new scene starts undimmed.
};

}  // namespace

void FadeIn::onEnable() {
    constexpr float kFadeSeconds = 0.2F;
    const LastDimmer& last = processWide<LastDimmer>();
    // The initial frame of -2 keeps the first dimmer from following anything: at frame 0 the gap
    // is 2, and at most 1 is accepted.
    const long sinceLast = gameTime().frameCount - last.frame;
    const bool follows = sinceLast >= 0 && sinceLast <= 1 && last.scene && last.scene.get() == &world().scene();
    node().alpha = follows ? last.alpha : 0;
    // The time shrinks with the shade still to add: from 0.75 the fade takes 0.05 seconds.
    if (node().alpha < 1) fadeTo(node(), 1, kFadeSeconds * (1 - node().alpha)).ease(Ease::OutQuad).realTime();
}

void FadeIn::onDisable() {
    processWide<LastDimmer>() = {gameTime().frameCount, node().alpha, world().scene()};
}

void Covers::showBelow(bool shown) {
    // hidden_ records that this component did the hiding, so a popup that was not open is not made
    // visible later.
    if (!below_ || (!shown && !below_->active()) || (shown && !hidden_)) return;
    hidden_ = !shown;
    for (const char* part : {"shield", "dialog"}) below_->child(part).alpha = shown ? 1 : 0;
}

void PopIn::onEnable() {
    // Starting from restScale_, not from the current scale, keeps a spring that was cut short from
    // shrinking the node for good.
    node().localScale = restScale_ * startScale_;
    scaleTo(node(), restScale_, 0.28F).ease(Ease::OutBack).realTime();
}

}  // namespace crumb::kit
