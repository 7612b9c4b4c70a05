// What is called out over the board: the combo, the last five moves, and the goals being met.

#include "level_screen/effects/when_shown.h"
#include "level_screen/self_hide.h"
#include "scenes/level/interface/parts.h"

namespace crumb {
namespace {

/// A ribbon that sweeps in from the right, stays, and leaves to the left.
Node& buildBanner(Node& ui, std::string name, std::string text, float height, float seconds) {
    Node& banner = ui.addChild(std::move(name)).at(0, height).ordered(kAnnouncementOrder).hidden();
    kit::ribbon(banner, "ribbon", std::move(text), {0, 0}, 420);
    const float sweep = 0.35F / seconds;
    Clip pass{"pass", seconds};
    pass.move("", {{0, {480, 0}}, {sweep, {0, 0}, Ease::OutBack}, {1 - sweep, {0, 0}}, {1, {-480, 0}, Ease::InBack}})
        .cue(1, [&hide = banner.add<SelfHide>()] { hide.Hide(); });
    banner.add<Animator>().add(pass).play("pass");
    return banner;
}

Node& buildFlash(Node& ui) {
    Node& flash = ui.addChild("whiteBG").ordered(kAnnouncementOrder).hidden();
    flash.add<ColorBox>(kScreenSize, Color{}.withAlpha(0.55F));
    Clip fade{"fade", 0.3F};
    fade.alpha("", {{0, 1}, {1, 0}}).cue(1, [&flash] { GameUIManager::hideWhiteBG(flash); });
    flash.add<Animator>().add(fade).play("fade");
    return flash;
}

}  // namespace

void buildAnnouncements(LevelScene& scene, GameUIManager& gum) {
    // Its two lines stand right of the pets, where neither falls on one, even as it swells.
    gum.combotxt = kit::label(scene.ui, "combotxt", "", {172, 236}, kit::gold(20));
    gum.combotxt->node().ordered(kAnnouncementOrder);

    gum.whiteBG = {buildFlash(scene.ui)};
    // Above the board, since play goes on.
    gum.zuihouFive = buildBanner(scene.ui, "zuihouFive", "Only 5 moves left!", 232, 1.9F);

    // Low enough for its tick to clear the cheer that the last combo may earn at the same moment.
    gum.targetCompleted = buildBanner(scene.ui, "targetCompleted", "Goals complete!", -125, 2.6F);
    kit::shine(*gum.targetCompleted, {0, 62}, 220).localPosition.z = 1;
    kit::icon(*gum.targetCompleted, "tick", "ui/icon/tick", {0, 66}, 84);
    gum.targetCompleted->add<WhenShown>([&gum] {
        gum.showWhiteBG(0);
        gum.makeAinmationWin();
    });
}

}  // namespace crumb
