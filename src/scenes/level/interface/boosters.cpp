// What the boosters show on the board. Lengths here are world units: a cell is 4.

#include "level_screen/boosters/booster_preview.h"
#include "level_screen/boosters/booster_table.h"
#include "level_screen/boosters/property_boom.h"
#include "level_screen/boosters/property_control.h"
#include "scenes/level/board_style.h"
#include "scenes/level/effect_recipes.h"
#include "scenes/level/interface/parts.h"

namespace crumb {
namespace {

// Builds the nodes, templates and effects that the booster components use, and hands them over
// through the components' fields. The `Boosters` node under `scene.root` carries `BoosterPreview`,
// `PropertyControl` and `PropertyBoom`. The hammer and the two travelling figures are its children
// and start hidden, one order above the effects. What follows the finger hangs under `scene.ui`
// instead, so its lengths are interface points and not world units.
constexpr int kFigureOrder = kEffectOrder + 1;

Template marker(std::string name, std::string sprite) {
    // The lambda owns its copy of the sprite name, because the template runs it after this call
    // has returned.
    return {std::move(name), [sprite = std::move(sprite)](Node& node) {
                node.ordered(kMarkerOrder).add<Image>(sprite, Vec2{kCellUnits});
                node.add<SpritePropertyDi>();
            }};
}

Node& buildHammer(Node& parent) {
    Node& hammer = parent.addChild("one_moban").ordered(kFigureOrder).hidden();
    // The icon leans to the left.
    kit::icon(hammer, "picture", boosterSprite(kOneCellTag), {-0.3F, 1.8F}, 6.4F).node().angle = -38;
    return hammer;
}

Node& buildTraveller(Node& parent, std::string name, int tag, Vec2 offset, Vec2 squash) {
    Node& figure = parent.addChild(std::move(name)).ordered(kFigureOrder).hidden();
    kit::icon(figure, "picture", boosterSprite(tag), offset, 6.4F);
    // The clip finds its target by the child name "picture", so the icon above must keep that
    // name.
    figure.add<Animator>().add(swelling("go", "picture", 0.3F, squash)).play("go");
    return figure;
}

Template snowBurst(Color tint) {
    // Only the glow takes the tint; the ring and the flakes look the same for every colour.
    Emitter flakes = fx::burst("sparkle", {fx::kWhite, fx::kIce}, 7, 1.8F, 3.5F);
    flakes.sprites = {"level/booster/flake"};
    return fx::effect("effect_snow", {fx::glow(tint, 7), fx::ring(fx::kIce, 6)}, {flakes});
}

void addEffects(PropertyControl& control) {
    control.effect_mobang = fx::effect("effect_mobang", {fx::glow(fx::kWhite, 8), fx::ring(fx::kGold, 9)},
                                       {fx::burst("star", {fx::kGold, fx::kPink}, 9, 2, 5)});
    // The blast grows from one cell across to four, from 4 to 16 units, in 0.4 seconds.
    const FlashLook blast{.sprite = "level/booster/blast", .seconds = 0.4F, .fromSize = Vec2{4}, .toSize = Vec2{16}};
    control.effect_nine = fx::effect("effect_nine", {blast, fx::ring(fx::kWhite, 20, 0.45F)},
                                     {fx::smoke(8, 4.5F, 6), fx::burst("star", fx::rainbow(), 14, 2, 10)});
    // The slot number is also the index into `kColourTints`, so that table needs at least as many
    // entries as `effect_snow`, in the same order.
    for (std::size_t slot = 0; slot < control.effect_snow.size(); ++slot) {
        control.effect_snow[slot] = snowBurst(kColourTints[slot]);
    }
    control.snow_road = {"snow_road", [](Node& snow) { snow.ordered(1).add<Image>("level/booster/snow_trail"); }};
}

}  // namespace

void buildBoosters(LevelScene& scene, GameUIManager& gum) {
    Node& boosters = scene.root.addChild("Boosters");

    auto& preview = boosters.add<BoosterPreview>();
    preview.property_di = marker("property_di", "level/booster/target");
    preview.property_di1 = marker("property_di1", "level/booster/wave");

    auto& control = boosters.add<PropertyControl>();
    control.gum = gum;
    control.one_moban = buildHammer(boosters);
    control.animation_lucar = buildTraveller(boosters, "animation_lucar", kRowTag, {0, -1}, {1.03F, 0.93F});
    control.animation_snowman = buildTraveller(boosters, "animation_snowman", kColumnTag, {0, 0.6F}, {1.1F, 0.9F});
    addEffects(control);

    auto& boom = boosters.add<PropertyBoom>();
    // The sprite name starts empty, as the picture depends on which booster is held.
    boom.middle_sprites = kit::icon(scene.ui, "middle_sprites", "", {0, 0}, 72);
    boom.middle_sprites->node().ordered(kAnnouncementOrder).hidden();
    // Held above the finger, it hides neither the cell nor the preview.
    boom.middle_sprites->offset = {0, 40};
    // Tags are shifted to start at zero: `kOneCellTag` fills entry 0 and `kColumnTag` the last one
    // filled.
    for (int tag = kOneCellTag; tag <= kColumnTag; ++tag) boom.property.at(tag - kOneCellTag) = boosterSprite(tag);
    Node& hint = kit::picture(scene.ui, "dragHint", "ui/panel/bubble", {0, 0}, {250, 58}).node();
    hint.ordered(kAnnouncementOrder).hidden().add<kit::PopIn>();
    kit::label(hint, "words", "Drag it onto the board", {0, 2}, kit::plum(21));
    boom.dragHint = hint;
}

}  // namespace crumb
