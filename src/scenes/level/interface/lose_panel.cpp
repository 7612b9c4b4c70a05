// A lost level: how near the goals came, and the life that it cost.

#include "level_screen/result/gea_controlr.h"
#include "scenes/level/interface/parts.h"

namespace crumb {

// Builds the result popup for a loss and registers it twice: the root with `gum`, the dialog with
// `GEAControlr`. That component must already be on `scene.levelObject`, since the pointer is used
// unchecked.
void buildLosePanel(LevelScene& scene, GameUIManager& gum) {
    const auto panel = buildResultPopup(scene.ui, "GameLosePanel", {420, 530}, gum.LosePanel_LevelNum);
    gum.GameLosePanel = panel.root;
    scene.levelObject.get<GEAControlr>()->DialogLose = panel.dialog;

    kit::icon(panel.dialog, "cake", "level/story/sad_cake", {-44, 112}, 156);
    kit::icon(panel.dialog, "heart", "level/story/broken_heart", {88, 122}, 76);
    kit::label(panel.dialog, "cost", "-1", {88, 76}, kit::white(26));
    kit::label(panel.dialog, "words", "Oh, crumbs!", {0, 8}, kit::plum(32));
    buildGoalSummary(scene, panel.dialog, {0, -76});

    // Both ways out sit in this hidden group, the close button being moved into it, so neither can
    // be pressed until the group is shown.
    Node& group = panel.dialog.addChild("ButtonGroup").hidden();
    panel.closeButton(handler("CloseLosePanel", gum, &GameUIManager::CloseLosePanel)).setParent(group, false);
    kit::textButton(group, "Try again", kit::Glaze::Green, {0, -182}, {240, 72},
                    handler("RestartGame", gum, &GameUIManager::RestartGame));
}

}  // namespace crumb
