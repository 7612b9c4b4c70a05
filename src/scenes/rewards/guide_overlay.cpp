// The map's guides: the baker with a speech bubble, and a light and a hand on the button that she means.

#include "map_scene/rewards/map_guide.h"
#include "scenes/kit/baker.h"
#include "scenes/rewards/rewards.h"

namespace crumb {
namespace {

/// Under the bars, so that their buttons stay lit.
constexpr int kGuideOrder = kMapBarOrder - 5;
/// Each guide puts the baker at its own place from here, which is above the button that it points out.
constexpr Vec2 kBubbleOrigin{66, -14};

void addSpotlight(Node& overlay, std::string name, Vec2 button) {
    Node& background = overlay.addChild(std::move(name)).hidden();
    background.add<ColorBox>(kScreenSize, rgb(0x2e0d24, 0.5F));
    Node& spot = background.addChild("spot").at(button);
    kit::icon(spot, "glow", "ui/light/glow", {0, 10}, 230);
    kit::picture(spot, "ring", "rewards/props/ring").node().ordered(10);
    // Upside down, its fingertip is a little right of its middle.
    kit::icon(spot, "hand", "ui/icon/hand", {-12, 70}, 72).node().ordered(10).angle = 180;
    spot.add<Animator>()
        .add(Clip{"point", 0.9F}
                 .looped()
                 .move("hand", {{0, {0, 0}}, {0.5F, {0, 14}}, {1, {0, 0}}})
                 .scale("ring", {{0, {1, 1}}, {0.5F, {1.12F, 1.12F}}, {1, {1, 1}}}))
        .play("point");
}

void addGuideBaker(Node& bubble) {
    Node& place = bubble.addChild("SpriteMan");
    kit::picture(place, "tail", "rewards/props/tail", {0, 75});
    Node& baker = kit::baker(place, {0, -112}).scaled(0.68F);
    baker.add<Animator>()
        .add(Clip{"talk", 2.4F}
                 .looped()
                 .angle("arm", {{0, 0}, {0.25F, -20}, {0.5F, 0}, {0.75F, -20}, {1, 0}})
                 .angle("head", {{0, -3}, {0.5F, 3}, {1, -3}}))
        .play("talk");
}

}  // namespace

void addMapGuide(const MapScene& map) {
    Node& overlay = map.ui.addChild("LevelScenGuideManager").ordered(kGuideOrder);
    addSpotlight(overlay, "bgspin", kSpinButtonPlace);
    addSpotlight(overlay, "bgsnow", kMilestoneButtonPlace);
    addSpotlight(overlay, "bgcookie", kMissionButtonPlace);

    Node& bubble = overlay.addChild("Panel").addChild("SpriteLabelBg").at(kBubbleOrigin).hidden();
    bubble.add<kit::PopIn>();
    const Vec2 middle{-kBubbleOrigin.x, 60};
    const Vec2 size{420, 124};
    kit::picture(bubble, "speech", "ui/panel/bubble", middle, size).node().add<Collider>(size);
    overlay.add<LevelScenGuideManager>().label =
        kit::label(bubble, "label", "", middle + Vec2{0, 3}, kit::plum(26, size - Vec2{64, 40}));
    addGuideBaker(bubble);
}

}  // namespace crumb
