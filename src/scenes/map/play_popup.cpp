/*
 * Builds the popup that offers a level: its stars, its goals, and the buttons to play, share and
 * close. `PanelPlay` sits on the popup's root and takes the three buttons' taps, while the goals
 * have a `TargetManager` of their own. The helpers build the nodes and store them in these
 * components, which start with blank labels and hidden stars to be filled in later.
 */
#include "map_scene/panels/panel_play.h"
#include "map_scene/panels/target_manager.h"
#include "scenes/kit/goal_icons.h"
#include "scenes/map/map_scene.h"

namespace crumb {
namespace {

// The empty socket is drawn first and stays in view. The gold star over it starts hidden and is
// the node handed back, so showing that node fills the socket.
Node& addStar(Node& dialog, std::string name, Vec2 at, float side) {
    kit::icon(dialog, "socket", "ui/icon/star_empty", at, side);
    return kit::icon(dialog, std::move(name), "ui/icon/star", at, side).node().hidden();
}

void addStars(Node& dialog, PanelPlay& play) {
    play.stars_1 = addStar(dialog, "stars_1", {-88, 112}, 76);
    play.stars_2 = addStar(dialog, "stars_2", {0, 122}, 94);
    play.stars_3 = addStar(dialog, "stars_3", {88, 112}, 76);
    // Copies the star marks out of `play`, so it has to come after the three assignments above: a
    // star set later would not reach the `StarsManager`.
    static_cast<StarMarks&>(dialog.add<StarsManager>()) = play;
}

void addGoals(Node& dialog) {
    Node& goals = kit::picture(dialog, "goals", "ui/panel/inset", {0, -28}, {344, 164}).node();
    auto& preview = goals.add<TargetManager>();
    preview.skin.assign(kGoalIconSprites.begin(), kGoalIconSprites.end());
    preview.TargetName = kit::label(goals, "TargetName", "Target", {0, 58}, kit::plum(24));
    for (int k = 0; k < TargetManager::kSlots; ++k) {
        // Slots step by 65.6 from -164, so the second stands at -98.4. The card pictures are 78
        // wide, and neighbours overlap by 12.4.
        Node& slot =
            kit::picture(goals, "goal", "ui/panel/card", {-164 + 65.6F * static_cast<float>(k), -18}, {78, 108}).node();
        kit::icon(slot, TargetManager::iconName(k), "", {0, 16}, 60);
        // Both lists grow once a turn, so index k means the same slot in each, and the same k
        // names the slot's icon.
        preview.TargetGroup.emplace_back(slot);
        preview.TargetTypeUILable.emplace_back(kit::label(slot, "count", "", {0, -29}, kit::plum(21, {68, 28})));
    }
}

// The dialog comes down from 70 above its place in a quarter of a second, and on closing sinks to
// 70 below it.
Animator& addClips(Node& root) {
    return root.add<Animator>()
        .add(Clip{"PopupOpen 1", 0.25F}
                 .move("dialog", {{0, {0, 70}}, {1, {0, 0}, Ease::OutCubic}})
                 .alpha("shield", {{0, 0}, {1, 1}}))
        .add(Clip{"PopupClose 1", 0.2F}
                 .move("dialog", {{0, {0, 0}}, {1, {0, -70}, Ease::InQuad}})
                 .alpha("", {{0, 1}, {1, 0}}));
}

}  // namespace

void addPlayPopup(const MapScene& map) {
    // Above the other popups, since the star panel opens it over itself.
    const auto popup = map.popup("PanelPlay", "Level", {410, 490}, kit::kPopupOrder + 10);
    auto& play = popup.root.add<PanelPlay>();
    play.audioPlayer = map.audio;
    play.bg2 = addClips(popup.root);

    // "Level" ends and the number begins a space apart, whatever the number's width.
    popup.title.style.align = Align::Right;
    // The title ends at x 12 and the number starts at 22 under the same parent. Those 10 units are
    // the space, so move the two together.
    popup.title.node().at(12, 1);
    play.LevelNumber =
        kit::label(*popup.title.node().parent(), "LevelNumber", "", {22, 1}, kit::aligned(Align::Left, kit::gold(32)));
    addStars(popup.dialog, play);
    addGoals(popup.dialog);
    kit::textButton(popup.dialog, "Play", kit::Glaze::Green, {0, -164}, {190, 72},
                    handler("PlayGame", play, &PanelPlay::PlayGame));
    kit::iconButton(popup.dialog, "share", kit::Glaze::Blue, {140, -164}, 54,
                    handler("ShareButton", play, &PanelPlay::ShareButton));
    popup.closeButton(handler("CLoseLayer", play, &PanelPlay::CLoseLayer));
}

}  // namespace crumb
