/*
 * Gives a built level its look by running one dressing step after another, and holds two of those
 * steps: the markers and the pop-up figures. Some figures are stored as templates, a name with a
 * function that furnishes a node, while the selection frame and the combo label are single nodes
 * made at once. The GameUIManager has to be on the level object beforehand, because the markers
 * are stored in it.
 */
#include "scenes/level/board_art.h"

#include "level_rules/winning_conditions.h"
#include "level_screen/effects/pop_ups.h"
#include "level_screen/game_ui_manager.h"
#include "scenes/kit/text.h"
#include "scenes/level/board_style.h"

namespace crumb {
namespace {

/// A pulsing frame just behind a piece.
void buildFrame(Node& marker, std::string_view sprite, float beatSeconds) {
    Node& frame = marker.addChild("frame");
    frame.localPosition.z = 1;
    frame.add<Image>(sprite, Vec2{kCellUnits});
    // The animator sits on the marker and finds the picture by its path, so the clip's "frame"
    // must match the child's name.
    marker.add<Animator>().add(swelling("beat", "frame", beatSeconds, {1.14F, 1.14F})).play("beat");
}

void addMarkers(LevelScene& scene) {
    const std::string shape = scene.gm.isHexagon() ? "_round" : "";
    // The closure outlives this function, so it owns its sprite name instead of referring to
    // `shape`.
    scene.levelObject.get<GameUIManager>()->suggest_panel = {
        "suggest_panel", [sprite = "board/props/hint" + shape](Node& marker) { buildFrame(marker, sprite, 0.9F); }};

    Node& selection = scene.levelObject.addChild("DianjiTishikuang").hidden();
    buildFrame(selection, "board/props/selection" + shape, 0.6F);
    scene.gm.DianjiTishikuang = selection;

    scene.wc.TeasureGoalMack = {
        "TeasureGoalMack", [](Node& marker) {
            // This Image has a size of one cell but no sprite; the visible arrow is a separate
            // child, which can bob without moving the marker.
            marker.ordered(kMarkerOrder).add<Image>().size = Vec2{kCellPoints};
            addPart(marker, "arrow", "board/props/treasure_exit", {0, 13}).scaled(0.75F);
            // It bobs upwards: under a tall board there is no room before the level tag and the coins.
            const Clip bob = Clip{"bob", 1.2F}.looped().move("arrow", {{0, {0, 0}}, {0.5F, {0, 3}}, {1, {0, 0}}});
            marker.add<Animator>().add(bob).play("bob");
        }};
}

void addPopUps(LevelScene& scene) {
    scene.vm.scoreHUD = {"scoreHUD", [](Node& label) {
                             // Small enough that the points of three cells in a row stand apart.
                             label.ordered(kScoreOrder).add<Label>("", kit::white(26));
                             label.add<HUDPopUp>();
                         }};
    Label& combo = kit::label(scene.camera.screenSpace(), "comboTxtObject", "", {0, 0}, kit::gold(32));
    // The banner order of 20 puts the combo text in front of the scores, which sort at 15.
    scene.vm.comboTxtObject = &combo.node().ordered(kBannerOrder).add<ComboPopUp>();
}

}  // namespace

void dressBoard(LevelScene& scene) {
    dressPieces(scene.gm);
    dressCells(scene);
    dressCreatures(scene);
    addBoardEffects(scene);
    addReshuffleJar(scene);
    addMarkers(scene);
    addPopUps(scene);
    addStage(scene);
}

}  // namespace crumb
