/*
 * Builds the sheet behind the menu's gear button: sharing, friends, posting and starting over.
 * `MorePanel` stays in place and carries the animator, while the sheet inside it is what the clips
 * show, fade and hide. Starting over opens a second popup that asks first, and only its "Erase"
 * button calls `CleanAllData`.
 */
#include "platform/motion/animator.h"
#include "platform/widgets/grid.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/services/friends_panel.h"

namespace crumb {
namespace {

using kit::Glaze;

constexpr Vec2 kRowSize{260, 60};

// Hung under the interface and not under the sheet, so the sheet's fade doesn't touch it, and
// ordered 10 above the usual popups.
Node& addEraseQuestion(const MenuScene& scene) {
    const auto ask = kit::popup(scene.ui, "EraseQuestion", "Start over?", {400, 330}, kit::kPopupOrder + 10);
    kit::label(ask.dialog, "warning", "All your levels, stars, coins, boosters and pets will be gone for good.",
               {0, 22}, kit::plum(23, {320, 120}));
    kit::textButton(ask.dialog, "Keep", Glaze::Green, {84, -88}, {150, 60}, kit::hiding(ask.root));
    // The handler outlives this function, so it holds references to the menu and to the popup's
    // root rather than to the local `ask`. The question closes once the data has been cleared.
    const Handler erase{"CleanAllData", [menu = Ref{scene.menu}, question = Ref{ask.root}] {
                            menu->CleanAllData();
                            question->setActive(false);
                        }};
    kit::textButton(ask.dialog, "Erase", Glaze::Pink, {-84, -88}, {150, 60}, erase);
    return ask.root;
}

Handler openingFriends(const MenuScene& scene) {
    // The friends panel is built here, once, while the handler is being made; a tap only shows it.
    return {"FBButton", [menu = Ref{scene.menu}, friends = Ref{addFriendsPanel(scene.ui)}] {
                menu->FBButton();
                friends->ShowFriendPanel();
            }};
}

/// The sheet is there from the first cue of one clip to the last cue of the other.
void addClips(Node& panel, Node& sheet) {
    // The clips take the sheet's name as it is now, so renaming the sheet later would leave them
    // without a target.
    panel.add<Animator>()
        .add(Clip{"morePanel", 0.25F}
                 .alpha(sheet.name, {{0, 0}, {1, 1, Ease::OutQuad}})
                 .cue(0, kit::showing(sheet).call))
        .add(Clip{"closeMorePanel", 0.15F}.alpha(sheet.name, {{0, 1}, {1, 0}}).cue(1, kit::hiding(sheet).call));
}

}  // namespace

void addMorePanel(const MenuScene& scene) {
    Node& panel = scene.mainPanel.addChild("MorePanel");
    scene.menu.MorePanel = panel;
    const auto more = kit::popup(panel, "MoreSheet", "More", {380, 480}, 10);
    // The animator goes on the panel because the sheet is hidden while closed, and has to be shown
    // by the clip itself.
    addClips(panel, more.root);
    more.closeButton(scene.on("Back_MorePanel", &MainButton::Back_MorePanel));

    Node& rows = more.dialog.addChild("rows").at(0, -14);
    // The grid places the rows, which is why each button is given {0, 0}. Steps of 70 leave 10
    // between rows that are 60 high.
    rows.add<Grid>(Vec2{0, 70}, 1);
    kit::textButton(rows, "Share the game", Glaze::Blue, {0, 0}, kRowSize,
                    scene.on("RatingButton", &MainButton::RatingButton));
    kit::textButton(rows, "Friends", Glaze::Blue, {0, 0}, kRowSize, openingFriends(scene));
    kit::textButton(rows, "Post (offline)", Glaze::Grey, {0, 0}, kRowSize,
                    scene.on("GooglePlusShare", &MainButton::GooglePlusShare));
    Node& eraseQuestion = addEraseQuestion(scene);
    eraseQuestion.add<kit::Covers>(more.root);
    kit::textButton(rows, "Start over", Glaze::Pink, {0, 0}, kRowSize, kit::showing(eraseQuestion));
}

}  // namespace crumb
