/*
 * Builds the level screen by creating the two components that run it and then passing them through
 * a list of builders. Each builder adds its nodes to the scene and stores the ones needed later in
 * `GameUIManager`, which is how the parts find each other. The goal sprites are named first, the
 * background comes next and the panels last. `buildSlotGroups` lays out rows of goals for both the
 * top bar and the result panels.
 */
#include "scenes/level/level_interface.h"

#include "level_screen/bg_change.h"
#include "level_screen/result/gea_controlr.h"
#include "scenes/kit/goal_icons.h"
#include "scenes/level/interface/parts.h"

namespace crumb {
namespace {

constexpr int kBackgroundOrder = -100;

void buildBackground(Camera& camera) {
    Node& background = kit::picture(camera.screenSpace(), "Background", "").node().ordered(kBackgroundOrder);
    background.add<BgChange>().bgs = {"background/meadow",  "background/seaside", "background/night",
                                      "background/orchard", "background/winter",  "background/bakery"};
}

// Both ends count: 8 to 11 gives four sprites.
std::vector<std::string> goalIcons(int first, int last) {
    std::vector<std::string> sprites;
    for (int icon = first; icon <= last; ++icon) sprites.emplace_back(goalIconSprite(icon));
    return sprites;
}

// The numbers are those of `goalIconSprite`, so a change to its numbering has to be followed here.
// The colours come from a table of their own.
void nameGoalSkins(GoalSkins& skins) {
    skins.normalpiece_skin.assign(kColourGoalSprites.begin(), kColourGoalSprites.end());
    skins.randomMonster_skin = goalIconSprite(7);
    skins.Treasure_skin = goalIcons(8, 11);
    skins.shade_skin = goalIconSprite(12);
    skins.boss_skin = goalIconSprite(13);
    skins.upMonster_skin = goalIcons(14, 19);
    skins.lollipop_skin = goalIconSprite(20);
    skins.Christmastree_skin = goalIconSprite(21);
    skins.colorJelly_skin = goalIconSprite(22);
    skins.specialHV_skin = goalIconSprite(23);
    skins.specialBoom_skin = goalIconSprite(24);
    skins.specialRainbow_skin = goalIconSprite(25);
    skins.silverCoin_skin = goalIconSprite(26);
    skins.chocolate_skin = goalIconSprite(27);
}

void buildFlightPaths(LevelScene& scene, GameUIManager& gum) {
    gum.TargetBackGroup = scene.ui.addChild("TargetBackGroup").ordered(kFlyingOrder);
    scene.gm.flyupSprite = {"flyupSprite", [](Node& item) { item.add<Image>().size = Vec2{46}; }};
    scene.gm.bound_top = scene.ui.addChild("bound_top").at(0, 280);
    scene.gm.bound_right = scene.ui.addChild("bound_right").at(215, 0);
}

}  // namespace

std::vector<Ref<Node>> buildSlotGroups(Node& parent, float width,
                                       const std::function<void(Node&, int, float)>& buildSlot) {
    constexpr float kMostRoom = 116;
    std::vector<Ref<Node>> groups;
    // One hidden group for each possible number of slots, so the group for n goals is at index n -
    // 1.
    for (int slots = 1; slots <= kMostGoalSlots; ++slots) {
        Node& group = parent.addChild("group " + std::to_string(slots)).hidden();
        // A width of 340 gives one or two slots the full 116, three about 113 and four 85.
        const float room = std::min(kMostRoom, width / static_cast<float>(slots));
        for (int i = 0; i < slots; ++i) {
            // Centres the row on the group: two slots with a room of 116 stand at -58 and 58, and
            // an odd number has one at 0.
            const float x = room * static_cast<float>(2 * i + 1 - slots) / 2;
            buildSlot(group.addChild(slotChildName("slot", i)).at(x, 0), i, room);
        }
        groups.emplace_back(group);
    }
    return groups;
}

void buildLevelScreen(LevelScene& scene) {
    // Added ahead of the builders because `buildWinPanel` fetches it from the level object.
    scene.levelObject.add<GEAControlr>();
    auto& gum = scene.levelObject.add<GameUIManager>();
    scene.gm.gum = scene.wc.gum = &gum;
    nameGoalSkins(gum);
    buildBackground(scene.camera);
    // The loop needs one common signature, so a new part must take the scene and `gum` as well.
    // Parts are created in this order.
    for (const auto build :
         {buildTopBar, buildSoundButtons, buildBottomBar, buildBoosters, buildBearStatus, buildFlightPaths,
          buildAnnouncements, buildPausePanel, buildContinuePanel, buildWinPanel, buildLosePanel, buildGiftPanel}) {
        build(scene, gum);
    }
}

}  // namespace crumb
