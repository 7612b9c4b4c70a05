// Beside the bear: his life, the moves until he throws, and the snowball that he throws.

#include "scenes/level/interface/parts.h"

namespace crumb {

void buildBearStatus(LevelScene& scene, GameUIManager& gum) {
    Node& status = scene.ui.addChild("BearStatus");
    status.setActive(scene.wc.isAttackBearGame);
    gum.bearlife = kit::bar(status, "bearlife", "pink", {152, 258}, {150, 20});
    kit::icon(status, "heart", "ui/icon/heart", {78, 258}, 30);

    gum.attack_left = kit::icon(status, "attack_left", "level/hud/snowball", {84, 216}, 50).node().hidden();
    kit::label(*gum.attack_left, "Label", "0", {0, 0}, kit::plum(26));

    gum.BearPos = scene.ui.addChild("BearPos").at(30, 250).ordered(kFlyingOrder);
    gum.BearAttackEffect = {"BearAttackEffect", [](Node& ball) { ball.add<Image>("level/hud/snowball", Vec2{44}); }};
}

}  // namespace crumb
