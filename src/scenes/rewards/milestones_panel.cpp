// The star milestones' popup: the next reward on a cake stand, and how far off it is.

#include "platform/draw/particles.h"
#include "scenes/rewards/rewards.h"

namespace crumb {
namespace {

constexpr Vec2 kRewardPlace{0, 118};

Node& addGreeting(Node& dialog) {
    Node& node = dialog.addChild("particleSnow").at(kRewardPlace).hidden();
    // New pieces come for 0.4 s and live up to 1.1 s, so the greeting is over after 1.5 s. Each
    // shrinks to 0.4 of its size, a 20 to an 8.
    node.add<ParticleSystem>(Emitter{.sprites = {"ui/light/sparkle", "ui/icon/star"},
                                     .colors = {},
                                     .count = 16,
                                     .duration = 0.4F,
                                     .lifetime = {0.7F, 1.1F},
                                     .speed = {160, 300},
                                     .drag = 2.2F,
                                     .size = {14, 26},
                                     .endScale = 0.4F});
    return node;
}

void addRewardStand(Node& dialog, PanelSnowMission& panel) {
    kit::picture(dialog, "alcove", "rewards/props/alcove", {0, 92});
    kit::shine(dialog, kRewardPlace, 190);
    kit::picture(dialog, "stand", "rewards/props/cake_stand", {0, 28});
    panel.particleSnow = addGreeting(dialog);
    // The panel is handed this node alone, so the names "Sprite" and "Label" are what lead to its
    // picture and count.
    Node& reward = dialog.addChild("SnowSprite").at(kRewardPlace);
    kit::icon(reward, "Sprite", "ui/icon/gift", {0, 0}, 116);
    kit::label(reward, "Label", "", {40, -34}, kit::aligned(Align::Left, kit::gold(34)));
    panel.SnowSprite = reward;
}

void addProgress(Node& dialog, PanelSnowMission& panel) {
    panel.textlbl = kit::label(dialog, "textlbl", "", {0, -42}, kit::plum(21, {350, 30}));
    kit::icon(dialog, "star", "ui/icon/star", {-44, -88}, 52);
    panel.num = kit::label(dialog, "num", "", {-12, -89}, kit::aligned(Align::Left, kit::gold(40)));

    // The bar runs from 52 - 116 = -64 to 168, and the counter beside it ends at -116 + 48 = -68,
    // which leaves a gap of 4. Change one width and the other's place must follow.
    panel.progress = kit::bar(dialog, "progress", "gold", {52, -142}, {232, 26});
    panel.snowBarNumber = kit::counterPill(dialog, "snowBarNumber", "ui/icon/star", {-116, -142}, 96);
    panel.snowBarNumber->node().add<SnowNumber>();
}

}  // namespace

PanelSnowMission& addMilestones(const RewardScene& scene, PanelSnow& starPanel) {
    const auto popup = scene.map.popup("PanelSnowMission", "Star milestones", {420, 570});
    Node& dialog = popup.dialog;
    auto& panel = popup.root.add<PanelSnowMission>();
    panel.downManage = scene.bar;
    panel.ap = scene.map.audio;
    // The two panels are linked both ways: the star panel gets this popup's root, and the collect
    // button below opens the star panel. That is why the star panel must be built first.
    starPanel.snowMission = popup.root;

    addRewardStand(dialog, panel);
    addProgress(dialog, panel);
    const Vec2 at{0, -210};
    const Vec2 size{260, 68};
    // Collect and Claim share one place and size, so they would cover each other if both were
    // shown.
    panel.CollectBtn = kit::textButton(dialog, "Collect stars", kit::Glaze::Blue, at, size,
                                       handler("snowPanelShow", starPanel, &PanelSnow::snowPanelShow));
    panel.CollectBtn->name = "CollectBtn";
    panel.RewardBtn = kit::textButton(dialog, "Claim", kit::Glaze::Green, at, size,
                                      handler("rewardBtnClick", panel, &PanelSnowMission::rewardBtnClick));
    panel.particleSnow1 = addCelebration(dialog, "particleSnow1", kRewardPlace);
    // This starts hidden, as it is there to cover the buttons that were added before it.
    panel.shieldLayer = dialog.addChild("shieldLayer").hidden();
    panel.shieldLayer->add<Shield>();
    popup.closeButton(handler("CLoseLayer", panel, &PanelSnowMission::CLoseLayer));
    return panel;
}

}  // namespace crumb
