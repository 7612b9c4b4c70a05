/*
 * Moves and fades the labels and banners that appear over the board. A score is shown on a
 * throwaway copy, so several can rise at once; a combo reuses its one label, and so each pop first
 * stops the tweens of the one before.
 */
#include "level_screen/effects/pop_ups.h"

#include "platform/draw/image.h"
#include "platform/motion/tween.h"

namespace crumb {
namespace {

constexpr Vec3 kScoreScale{0.05F, 0.05F, 1};
constexpr float kScoreRiseSeconds = 2;
// Shorter than the rise, which is thus cut off: by 0.7 of 2 s, `OutCirc` has covered about three
// quarters of the way.
constexpr float kScoreSeconds = 0.7F;

/// Unlike `fadeTo`, leaves the node's children as they are.
void fadeOwnColor(Node& node, Color& color) {
    // The tween writes through this reference, so the colour must outlive it.
    tweenValue(node, color.a, 0, 1, [&color](float alpha) { color.a = alpha; });
}

}  // namespace

void HUDPopUp::onCreate() {
    ScoreLabel = node().get<Label>();
    // Hides the pattern by its size, so that it can stay active.
    node().localScale = {0, 0, 1};
}

void HUDPopUp::display(int score) {
    ScoreLabel->text = "+" + std::to_string(score);
    node().setActive(true);

    // A sibling, since a child would inherit the pattern's scale of zero.
    Node& copy = node().parent()->addChild("score").ordered(node().sortingOrder);
    copy.add<Label>(ScoreLabel->text, ScoreLabel->style);
    copy.localPosition = node().localPosition;
    copy.localScale = kScoreScale;

    // A local height taken as a world height: the score rises by as much as the level object sits below the origin.
    Vec3 target = copy.position();
    target.y = copy.localPosition.y + 0.1F;
    moveTo(copy, target, kScoreRiseSeconds).ease(Ease::OutCirc);
    start(HideScore(copy));
}

Routine HUDPopUp::HideScore(Ref<Node> copy) {
    co_await seconds(kScoreSeconds);
    if (copy) copy->destroy();
}

void ComboPopUp::onStart() {
    combotxt = node().get<Label>();
    // Both sizes are read before the label is hidden, or every pop would end at size zero.
    oriScale = node().localScale;
    newSize = oriScale * kComboPopScale;
    node().localScale = Vec3{0};
}

Routine popCombo(Label& label, int num, Vec3 restScale, Vec3 popScale) {
    Node& node = label.node();
    node.cancelTweens();
    node.localScale = Vec3{0};
    label.text = "Combo\n" + std::to_string(num);
    scaleTo(node, popScale, 0.5F).ease(Ease::OutElastic);
    co_await seconds(0.5F);
    scaleTo(node, restScale, 0.5F).ease(Ease::OutElastic);
    co_await seconds(1);
    node.localScale = Vec3{0};
}

void NoMoreMoves::onStart() {
    scaleTo(node(), node().localScale * Vec3{2, 2, 1}, 0.5F).ease(Ease::OutBounce);
}

void ScaleMe::onStart() {
    const Vec3 fullSize = std::exchange(node().localScale, Vec3{0});
    scaleTo(node(), fullSize, 1).then([this] { onCompete(); });
}

void ScaleMe::onCompete() {
    if (particle) particle->setActive(true);
    Vec3 target = node().position();
    target.y = 1;
    moveTo(node(), target, 1).then([this] { onCompete(); });
    if (auto* image = node().get<Image>()) fadeOwnColor(node(), image->color);
    if (auto* label = node().get<Label>()) {
        // Text and outline have a colour each, so both must fade.
        fadeOwnColor(node(), label->style.color);
        fadeOwnColor(node(), label->style.outlineColor);
    }
}

}  // namespace crumb
