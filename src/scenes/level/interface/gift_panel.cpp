// The booster gift, which comes before the win panel.

#include <fmt/format.h>

#include "level_screen/boosters/booster_table.h"
#include "level_screen/result/reward_property.h"
#include "scenes/level/effect_recipes.h"
#include "scenes/level/interface/parts.h"

namespace crumb {

// Builds the gift popup and the pieces of its flight to the bottom bar, and gives them all to one
// `RewardProperty` on the root. The burst and the flying icon are children of the root and not of
// the dialog, so hiding `bg` leaves them alone.
void buildGiftPanel(LevelScene& scene, GameUIManager& gum) {
    constexpr Vec2 kGiftPlace{0, 6};
    Node& root = scene.ui.addChild("Panelrew").ordered(kit::kPopupOrder);
    auto& gift = root.add<RewardProperty>();
    gum.Panelrew = gift;
    gift.gum = gum;

    // The root already carries `kPopupOrder`, so the popup adds 0.
    const auto panel = kit::popup(root, "RewardPanel", "A gift for you!", {380, 350}, 0);
    gift.bg = panel.root;
    kit::shine(panel.dialog, kGiftPlace, 230);
    gift.target_sprite = kit::icon(panel.dialog, "target_sprite", "", kGiftPlace, 132);
    kit::label(panel.dialog, "count", fmt::format("x{}", RewardProperty::kGiftCount), {78, -36}, kit::gold(40));
    kit::label(panel.dialog, "hint", "Drag it onto the board to use it.", {0, -108}, kit::plum(20));

    gift.effect_kuo = root.addChild("effect_kuo").at(kGiftPlace).hidden();
    gift.effect_kuo->add<ParticleSystem>(fx::burst("star", fx::rainbow(), 18, 30, 200));
    gift.move_sprite = kit::icon(root, "move_sprite", "", kGiftPlace, 72);
    gift.move_sprite->node().hidden();
    // Sprite and destination share an index, `tag - kOneCellTag`. Tag 2, for example, flies to x =
    // -204 + 80 * 2 = -44, where its button stands.
    for (int tag = kOneCellTag; tag <= kColumnTag; ++tag) {
        gift.sprite_name.at(tag - kOneCellTag) = boosterSprite(tag);
        gift.to_position.at(tag - kOneCellTag) = root.addChild("to_position").at(boosterButtonPlace(tag));
    }
}

}  // namespace crumb
