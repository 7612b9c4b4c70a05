/*
 * Builds the question asked before the game is left, with one banner for each variant of
 * `ExitRandomAnimation`. A variant is an index: it picks the banner, the address, and the pair of
 * clips that bring the dialog in and take it away. The popup's order puts it above the menu's
 * other popups.
 */
#include "map_scene/menu_habits.h"
#include "map_scene/start_menu/exit_random_animation.h"
#include "platform/motion/animator.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"

namespace crumb {
namespace {

struct Look {
    const char* picture;
    const char* plea;
    // Where the dialog starts from, measured from its resting place, and where it goes back to on
    // closing: {0, 700} is above, {-500, 0} to the left.
    Vec2 comesFrom;
};

// The array's size comes from `kVariants`. If that grows and no row is added here, the code still
// compiles, but the new look has null texts.
constexpr std::array<Look, ExitRandomAnimation::kVariants> kLooks{{
    {"map/landmarks/bakery", "The next batch is nearly out of the oven!", {0, 700}},
    {"map/landmarks/pancakes", "Who will finish all these pancakes?", {-500, 0}},
    {"map/landmarks/cake-castle", "The cake castle is just up the trail!", {500, 0}},
}};

Node& addBanner(const MenuScene& scene, Node& dialog, const Look& look, Label& address) {
    Node& banner = dialog.addChild("banner").at(0, 30);
    kit::picture(banner, "card", "ui/panel/inset", {0, 0}, {330, 200});
    kit::picture(banner, "picture", look.picture, {-76, -2}, Vec2{200, 230} * 0.78F);
    kit::label(banner, "plea", look.plea, {82, 0}, kit::plum(21, {140, 170}));
    // The handler keeps the label and not its text, so a tap opens whatever address the label
    // holds at that moment. All the banners share the one label.
    banner.add<Button>(Vec2{330, 200},
                       Handler{"OpenUrl", [menu = Ref{scene.menu}, url = Ref{address}] { menu->OpenUrl(url->text); }});
    return banner;
}

void addClips(Animator& animator, int variant) {
    const Vec2 away = kLooks[variant].comesFrom;
    // The clip names come from `ExitRandomAnimation`, so this variant's opening and closing stay a
    // pair. Both move the child named "dialog".
    animator.add(Clip{ExitRandomAnimation::kOpeningClips[variant], 0.35F}
                     .move("dialog", {{0, away}, {1, {0, 0}, Ease::OutBack}})
                     .alpha("shield", {{0, 0}, {1, 1}}));
    animator.add(Clip{ExitRandomAnimation::kClosingClips[variant], 0.3F}
                     .move("dialog", {{0, {0, 0}}, {1, away, Ease::InBack}})
                     .alpha("shield", {{0, 1}, {1, 0}}));
}

}  // namespace

void addExitPanel(const MenuScene& scene) {
    const auto exit = kit::popup(scene.ui, "ExitPanel", "Leaving?", {410, 420}, kit::kPopupOrder + 20);
    scene.menu.ExitPanel = exit.root;
    auto& animator = exit.root.add<Animator>();
    auto& looks = exit.root.add<ExitRandomAnimation>();

    // A label that is never shown: it only carries the address from `ExitRandomAnimation` to the
    // banners' buttons.
    Label& address = exit.dialog.addChild("banner_url").hidden().add<Label>();
    looks.banner_url = address;
    for (int i = 0; i < ExitRandomAnimation::kVariants; ++i) {
        // Banner, address and clips of a look must all go in under the same index.
        looks.banners[i] = addBanner(scene, exit.dialog, kLooks[i], address);
        looks.app_urls[i] = storePageUrl();
        addClips(animator, i);
    }
    kit::textButton(exit.dialog, "Quit", kit::Glaze::Pink, {-86, -128}, {156, 64},
                    scene.on("QuitGame", &MainButton::QuitGame));
    kit::textButton(exit.dialog, "Stay", kit::Glaze::Green, {86, -128}, {156, 64},
                    scene.on("ExitNo", &MainButton::ExitNo));
}

}  // namespace crumb
