// The pause button, the panel with the two sound switches, and the question before leaving.

#include "level_screen/result/gea_controlr.h"
#include "scenes/level/interface/parts.h"

namespace crumb {
namespace {

using kit::Glaze;

// Builds the pause panel, its two sound switches, the leave question and the pair of corner
// buttons, and stores them in `gum`. Each switch is two buttons in one place with the same
// handler, the "_off" one hidden at first. The corner pair works alike, but pausing and resuming
// have handlers of their own that also go through `GEAControlr`. Leaving always passes through the
// question, whose text and heart are set just before it opens.
Toggle buildSwitch(Node& dialog, const std::string& glyph, std::string caption, float x, const Handler& flip) {
    Node& card = kit::picture(dialog, caption, "ui/panel/inset", {x, 52}, {132, 124}).node();
    kit::label(card, "caption", std::move(caption), {0, -40}, kit::plum(20));
    return {kit::iconButton(card, glyph, Glaze::Blue, {0, 12}, 76, flip),
            kit::iconButton(card, glyph + "_off", Glaze::Grey, {0, 12}, 76, flip).hidden()};
}

Node& buildExitQuestion(Node& ui, GameUIManager& gum) {
    // Ten orders above the pause panel, the question also covers the resume button in the corner,
    // which is only one above.
    const auto panel = kit::popup(ui, "ExitGamePanel", "Leave the level?", {400, 400}, kit::kPopupOrder + 10);
    kit::picture(panel.dialog, "heart", "level/story/broken_heart", {0, 58});
    // Both hearts stand in the same spot, and `askBeforeLeaving` shows exactly one of them.
    kit::icon(panel.dialog, "keptHeart", "ui/icon/heart", {0, 58}, 120).node().setActive(false);
    kit::label(panel.dialog, "warning", "You will lose a life.", {0, -28}, kit::plum(26));
    kit::textButton(panel.dialog, "Leave", Glaze::Pink, {-84, -112}, {156, 64},
                    handler("ExitGame", gum, &GameUIManager::ExitGame));
    kit::textButton(panel.dialog, "Play on", Glaze::Green, {84, -112}, {156, 64},
                    handler("ExitPanelClose", gum, &GameUIManager::ExitPanelClose));
    return panel.root;
}

/// A won level is kept however the player leaves it, and only leaving before a win costs a life.
void askBeforeLeaving(Node& question, bool winKept) {
    // The parts are found by name, so "dialog", "heart", "keptHeart" and "warning" must match what
    // `buildExitQuestion` and the popup create.
    Node& dialog = question.child("dialog");
    dialog.child("heart").setActive(!winKept);
    dialog.child("keptHeart").setActive(winKept);
    dialog.child("warning").get<Label>()->text = winKept ? "Your win is kept." : "You will lose a life.";
    question.setActive(true);
}

/// The button in the corner pauses; its twin, which shines through the dim layer, resumes.
void buildCornerButtons(Node& ui, GameUIManager& gum, GEAControlr& dialogs) {
    // The handlers keep references to `gum` and `dialogs`, which must outlive the buttons.
    const auto open = [&] {
        dialogs.m_BottomLeft_IsOn = true;
        gum.showPausePanel();
    };
    const auto close = [&] {
        dialogs.hideAllGUI();
        gum.hidePausePanel();
    };
    gum.PauseButtons = {kit::iconButton(ui, "pause", Glaze::Pink, kPauseButtonPlace, 58, {"showPausePanel", open}),
                        kit::iconButton(ui, "play", Glaze::Green, kPauseButtonPlace, 58, {"hideAllGUI", close})
                            .ordered(kit::kPopupOrder + 1)
                            .hidden()};
}

}  // namespace

void buildPausePanel(LevelScene& scene, GameUIManager& gum) {
    const auto panel = kit::popup(scene.ui, "PausePanel", "Paused", {380, 430});
    gum.PausePanel = panel.root;
    gum.ExitGamePanel = buildExitQuestion(scene.ui, gum);
    gum.ExitGamePanel->add<kit::Covers>(panel.root);

    // The close button and "Resume" share this handler, so both leave the pause in the same way.
    const Handler resume = handler("hidePausePanel", gum, &GameUIManager::hidePausePanel);
    panel.closeButton(resume);
    gum.BGMButtons = buildSwitch(panel.dialog, "music", "Music", -74,
                                 handler("ToggleBGMOnClick", gum, &GameUIManager::ToggleBGMOnClick));
    gum.SoundButtons = buildSwitch(panel.dialog, "sound", "Sound", 74,
                                   handler("ToggleSoundOnClick", gum, &GameUIManager::ToggleSoundOnClick));
    kit::textButton(panel.dialog, "Resume", Glaze::Green, {0, -62}, {260, 68}, resume);
    // The win is checked at each press, because it may have been earned since the panel was built.
    // The node is renamed afterwards, so it is found as "ExitButton" and not by its caption.
    kit::textButton(panel.dialog, "Leave", Glaze::Pink, {0, -136}, {190, 56},
                    {"Show ExitGamePanel", [&gum] { askBeforeLeaving(*gum.ExitGamePanel, gum.isWinKept()); }})
        .name = "ExitButton";

    GEAControlr& dialogs = *scene.levelObject.get<GEAControlr>();
    // `gum` and `dialogs` get the same dim layer, so a change made through one is seen by the
    // other.
    gum.PanelBG = dialogs.PanelBG = panel.root.child("shield");
    buildCornerButtons(scene.ui, gum, dialogs);
}

}  // namespace crumb
