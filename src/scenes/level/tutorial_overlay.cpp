#include "scenes/level/tutorial_overlay.h"

#include "level_screen/tutorial/guide_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/level/board_style.h"

namespace crumb {
namespace {

constexpr Color kDim = rgb(0x2e0f1d, 0.66F);
constexpr int kTutorialOrder = kit::kPopupOrder - 10;

Node& addDimLayer(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Node& layer = parent.addChild(std::move(name)).at(at).hidden();
    layer.addChild("bg_mormal").add<ColorBox>(size, kDim);
    return layer;
}

/// The node is the tip of the finger.
Node& addHand(Node& parent) {
    Node& hand = parent.addChild("obj_thumb").ordered(kBannerOrder).hidden();
    kit::icon(hand, "hand", "ui/icon/hand", {12, -32}, 68);
    return hand;
}

constexpr float kNextButtonSize = 58;

/// The words keep clear of the next button, which stands on the box's lower edge.
GuideManager::TextBox addTextBox(Node& parent, std::string name, Vec2 at, Vec2 size, Vec2 nextButtonAt) {
    constexpr float kPortraitRoom = 88;
    constexpr float kButtonGap = 4;
    Node& box = kit::picture(parent, std::move(name), "ui/panel/bubble", at, size).node().hidden();
    box.add<kit::PopIn>();
    kit::icon(box, "baker", "stage/portrait/head", {kPortraitRoom / 2 + 14 - size.x / 2, 4}, kPortraitRoom);
    Rect room = Rect::around(at + Vec2{kPortraitRoom / 2 - 2, 10}, size - Vec2{kPortraitRoom + 44, 38});
    const Rect button = Rect::around(nextButtonAt, Vec2{kNextButtonSize + 2 * kButtonGap});
    if (room.overlaps(button)) room.max.x = button.min.x;
    return {box, kit::label(box, "obj_label", "", room.centre() - at, kit::plum(22, room.size())), nextButtonAt};
}

}  // namespace

void addTutorialOverlay(LevelScene& scene) {
    Node& overlay = scene.ui.addChild("Guide").ordered(kTutorialOrder);
    auto& guide = overlay.add<GuideManager>();
    guide.draws = scene.lesson;
    guide.obj_bg = addDimLayer(scene.camera.screenSpace(), "obj_bg", {0, 0}, kScreenSize).ordered(1);
    guide.obj_topbg = addDimLayer(overlay, "obj_topbg", {0, 345}, {kScreenSize.x, 110});
    guide.obj_thumb = addHand(scene.camera.screenSpace());

    // The usual box stands above the board. Lifted by a few points, the next button clears the top row too.
    // It is tall enough for six lines at 14 points, which the longest words need.
    Node& words = overlay.addChild("words").at(0, 12);
    guide.obj_showlabelSprite = addTextBox(words, "obj_showlabelSprite", {0, 268}, {460, 142}, {97, 193});
    guide.obj_showlabelSprite_10_3 =
        addTextBox(words, "obj_showlabelSprite_10_3", {0, 78}, {440, 124}, {199.6F, 25.79F});
    guide.obj_showlabelSprite_15_1 =
        addTextBox(words, "obj_showlabelSprite_15_1", {0, 34}, {420, 124}, {188.5F, -15.96F});
    guide.obj_nextbutton = kit::iconButton(words, "right", kit::Glaze::Green, {0, 0}, kNextButtonSize,
                                           {"ShowNextGuide", GuideManager::ShowNextGuide})
                               .hidden();
}

}  // namespace crumb
