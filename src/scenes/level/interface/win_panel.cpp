// A won level: the stars, the score, the goals and the coins.

#include "level_screen/result/game_win_add_coin_skill.h"
#include "level_screen/result/gea_controlr.h"
#include "level_screen/result/share_by_facebook.h"
#include "scenes/level/effect_recipes.h"
#include "scenes/level/interface/parts.h"

namespace crumb {
namespace {

using kit::Glaze;

constexpr float kCoinRow = -124;

// Speeds range from half of `speed` up to all of it. The stars use this as it is, while the coin's
// trail sets a duration and a loop on its copy.
Emitter sparkles(int count, float speed) {
    return {.sprites = {"ui/light/sparkle"},
            .count = count,
            .lifetime = {0.4F, 0.7F},
            .speed = {speed / 2, speed},
            .drag = 4,
            .size = {16, 30},
            .endScale = 0.3F};
}

// `side` runs through -1, 0 and 1, which lays out three stars at x = -112, 0 and 112. The middle
// one is larger and 22 points higher, and the outer ones lean by 12 in opposite directions.
void buildStars(Node& dialog, GEAControlr& dialogs) {
    kit::shine(dialog, {0, 150}, 250);
    for (int i = 0; Ref<Node> & star : dialogs.Star_on) {
        const auto side = static_cast<float>(i++ - 1);
        const float size = side == 0 ? 124 : 100;
        Node& socket =
            kit::icon(dialog, "Star_off", "ui/icon/star_empty", {side * 112, side == 0 ? 158 : 136}, size).node();
        socket.angle = -side * 12;
        // A child of its socket, so it takes over the place and the angle. The sparkles hang on
        // the star in turn and stay hidden with it.
        star = kit::icon(socket, "Star_on", "ui/icon/star", {0, 0}, size + 4).node().hidden();
        star->add<kit::PopIn>(2.4F);
        star->addChild("sparkles").add<ParticleSystem>(sparkles(10, 400));
    }
}

void buildCoins(Node& dialog, GameUIManager& gum) {
    auto& coins = dialog.add<GameWinAddCoinSkill>();
    gum.winCoins = coins;
    kit::icon(dialog, "coins", "ui/icon/coins", {-46, kCoinRow}, 56);
    coins.GameWinCoin = kit::label(dialog, "GameWinCoin", "0", {26, kCoinRow}, kit::gold(36));

    // `addLevelPet` looks this node up by its name and puts the portraits of the pets on it, so
    // the name must match there. The coin is ordered in front of them.
    Node& seat = dialog.addChild("petSeat").at(-138, kCoinRow);
    coins.tuowei = kit::icon(seat, "tuowei", "ui/icon/coin", {0, 0}, 34).node().ordered(1).hidden();
    Emitter trail = sparkles(8, 90);
    trail.duration = 0.3F;
    trail.loop = true;
    coins.tuowei->add<ParticleSystem>(trail);
}

void buildConfetti(Node& panel) {
    const Emitter confetti{.sprites = {fx::art("star")},
                           .colors = fx::rainbow(),
                           .count = 36,
                           .duration = 1.6F,
                           .startDelay = 0.3F,
                           .lifetime = {2, 2.8F},
                           .area = {480, 0},
                           .direction = {250, 290},
                           .speed = {140, 260},
                           .gravity = {0, -90},
                           .size = {12, 22}};
    panel.addChild("confetti").at(0, 410).add<ParticleSystem>(confetti);
}

// The popup's own close button moves into the group, so that the group shows and hides all the
// buttons together. The last loop covers only the children present by then, so a new button has to
// be added before it.
void buildButtons(const kit::Popup& panel, GameUIManager& gum) {
    constexpr float kRow = -204;
    Node& group = panel.dialog.addChild("ButtonGroup").hidden();
    panel.closeButton(handler("CloseWinPanel", gum, &GameUIManager::CloseWinPanel)).setParent(group, false);
    kit::iconButton(group, "replay", Glaze::Blue, {-136, kRow}, 66,
                    handler("RestartGame", gum, &GameUIManager::RestartGame));
    kit::textButton(group, "Next", Glaze::Green, {0, kRow}, {186, 72},
                    handler("GotoNextLevel", gum, &GameUIManager::GotoNextLevel));
    kit::iconButton(group, "share", Glaze::Purple, {136, kRow}, 66,
                    handler("ShareButton", group.add<ShareByFaceBook>(), &ShareByFaceBook::ShareButton));
    // Each springs up where it stands once the advertisement is over.
    for (const auto& button : group.children()) button->add<kit::PopIn>(0.5F);
}

}  // namespace

void buildWinPanel(LevelScene& scene, GameUIManager& gum) {
    // The panel's parts are handed to two owners: `gum` gets the root and the labels it fills,
    // `GEAControlr` the dialog and the stars. That component must already be on the level object,
    // as the lookup is dereferenced at once.
    const auto panel = buildResultPopup(scene.ui, "GameWinPanel", {420, 570}, gum.WinPanel_LevelNum);
    GEAControlr& dialogs = *scene.levelObject.get<GEAControlr>();
    gum.GameWinPanel = panel.root;
    dialogs.DialogWin = panel.dialog;

    buildStars(panel.dialog, dialogs);
    kit::label(panel.dialog, "caption", "Score", {0, 80}, kit::plum(18));
    gum.currentScore = kit::label(panel.dialog, "currentScore", "0", {0, 48}, kit::plum(40));
    buildGoalSummary(scene, panel.dialog, {0, -34});
    buildCoins(panel.dialog, gum);
    buildButtons(panel, gum);
    buildConfetti(panel.root);
}

}  // namespace crumb
