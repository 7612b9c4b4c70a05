// What each effect of the board looks like.

#include "kinds/pieces/bomb_piece.h"
#include "kinds/pieces/line_pieces.h"
#include "kinds/pieces/special_five.h"
#include "level_screen/effects/custom_animations.h"
#include "level_screen/effects/lifetimes.h"
#include "level_screen/effects/magic_time.h"
#include "level_screen/effects/piece_echo.h"
#include "level_screen/effects/pop_ups.h"
#include "level_screen/effects/when_shown.h"
#include "level_screen/game_ui_manager.h"
#include "scenes/level/board_art.h"
#include "scenes/level/board_style.h"
#include "scenes/level/effect_recipes.h"

namespace crumb {
namespace {

using namespace fx;

void buildPiecePop(Node& node) {
    // The echo is given the very strokes that it works with: the ring, the likeness and the crumbs
    // are added to this node first and kept in its fields.
    auto& echo = node.add<PieceEcho>();
    echo.tints = kColourTints;
    echo.plainTint = kGold;
    echo.ring = node.add<Flash>(ring(kWhite, 5.2F));
    // Ease::InBack first moves away from its target, so a shrinking picture swells a little before
    // it goes. With fadeFrom at 1 no time is left for fading.
    const FlashLook swellAndVanish{
        .sprite = art("glow"), .seconds = 0.2F, .fromSize = Vec2{kCellUnits}, .growth = Ease::InBack, .fadeFrom = 1};
    echo.likeness = node.add<Flash>(swellAndVanish);
    echo.crumbs = node.add<ParticleSystem>(debris("drop", {kWhite}, 5, 1.25F));
    // paint() comes last, so that its Lifespan is added after the strokes that the echo holds.
    paint(node, {}, {burst("sparkle", {kGold, kWhite}, 3, 1.8F, 2.8F)});
}

Template colourBurst(size_t slot) {
    const Color tint = kColourTints[slot];
    return effect(inColour("burst_", slot), {ring(tint, 8, 0.45F)}, {burst("star", {tint}, 8, 1.7F, 4.5F)});
}

/// Two comets that leave the cell at the pace of the sweep, a cell every tenth of a second, over a beam.
Template sweep(std::string name, float degrees) {
    constexpr float kSeconds = 0.75F;
    constexpr float kSpeed = kCellUnits * 10;
    // The comparison is exact, so an upright sweep has to be given 90 itself; 270 would count as
    // slanted.
    const bool upright = degrees == 90;
    const bool slanted = degrees != 0 && !upright;
    // An upright beam has its own sprite and swaps length and width, so it needs no turning. Only
    // slanted beams get an angle.
    const auto along = [upright](float length, float width) {
        return upright ? Vec2{width, length} : Vec2{length, width};
    };

    // A slanted beam is dear to draw, and stays short.
    std::vector<FlashLook> flashes{{.sprite = art(upright ? "beam_upright" : "beam"),
                                    .seconds = 0.5F,
                                    .fromSize = along(10, 5.5F),
                                    .toSize = along(slanted ? 22 : 56, 1.5F),
                                    .growth = Ease::OutQuad,
                                    .angle = slanted ? degrees : 0},
                                   glow(kWhite, 8)};
    // The second comet goes the opposite way: -30 is paired with 150.
    for (const float heading : {degrees, degrees + 180}) {
        // Each comet starts 2 units from the middle and covers 40 * 0.75 = 30 more, ending 32
        // units out, which is eight cells. Changing the duration alone keeps the pace, because the
        // end point is derived from it.
        flashes.push_back({.sprite = art("comet"),
                           .seconds = kSeconds,
                           .fromSize = {4, 3.6F},
                           .toSize = {8, 3.6F},
                           .grownAt = 0.2F,
                           .from = rotated({2, 0}, heading),
                           .to = rotated({2 + kSpeed * kSeconds, 0}, heading),
                           .angle = heading,
                           .fadeFrom = 0.75F});
    }
    return effect(std::move(name), std::move(flashes), {burst("star", {kGold, kPink}, 6, 1.5F, 4)});
}

Template explosion(std::string name, float size) {
    // For a size of 12 the blast grows from 3.6 to 12 in the first half of its 0.36 seconds and
    // fades in the second. The ring around it ends slightly wider, at 12.6.
    const FlashLook blast{.sprite = art("blast"),
                          .seconds = 0.36F,
                          .fromSize = Vec2{size * 0.3F},
                          .toSize = Vec2{size},
                          .growth = Ease::OutQuad,
                          .grownAt = 0.5F,
                          .fadeFrom = 0.5F};
    // The ring and the bits stay near the blast, which is as wide as what it destroys, and so near the board.
    return effect(std::move(name), {ring(rgb(0xff9a3c), size * 1.05F, 0.45F), blast},
                  {smoke(8, size * 0.3F, size * 0.35F), burst("star", {kGold, kPink}, 10, 1.9F, size * 0.45F)});
}

/// Rainbows spread from the heart cake, and then it draws its colour in.
Template rainbowCall() {
    // The arc is used twice, 0.2 seconds apart. The closing ring runs from 0.5 to 1 second, and
    // the gold ring and white glow start at 1, just as it has closed. A change to one of these
    // times has to be carried over to the others.
    const FlashLook arc{.sprite = art("rainbow"), .seconds = 0.6F, .fromSize = Vec2{3}, .toSize = Vec2{18}};
    Emitter hearts = burst("heart", rainbow(), 18, 2, 11);
    hearts.duration = 0.4F;
    return effect("rainbowAnim",
                  {glow(kPink, 12, 1.1F), arc, delayed(0.2F, arc), delayed(0.5F, gather(kPink, 16, 0.5F)),
                   delayed(1, ring(kGold, 16)), delayed(1, glow(kWhite, 12))},
                  {hearts});
}

/// After the clear, its rainbow closes back in on the cell, beating twice, and hearts drift down over the holes.
Template rainbowAfterglow() {
    const FlashLook windDown{.sprite = art("rainbow"),
                             .seconds = 1,
                             .fromSize = Vec2{14},
                             .toSize = Vec2{3},
                             .growth = Ease::InCubic,
                             .opaqueAt = 0.1F,
                             .fadeFrom = 0.75F};
    // Each beat lasts 0.45 seconds and the second is delayed by as much, so they follow without a
    // gap and end at 0.9, within the one second of the closing rainbow.
    FlashLook beat = glow(kPink, 9, 0.45F);
    beat.growth = Ease::OutBack;
    beat.fadeFrom = 0.5F;
    Emitter hearts = debris("heart", rainbow(), 10, 1.6F);
    // The settings below turn tossed debris into a drift: a wider area, a steeper and slower
    // start, and a gravity of 18 instead of 52.
    hearts.duration = 0.55F;
    hearts.lifetime = {0.5F, 0.8F};
    hearts.area = {5, 5};
    hearts.direction = {60, 120};
    hearts.speed = {3, 7};
    hearts.gravity = {0, -18};
    hearts.fadeIn = 0.15F;
    return effect("rainbowAfterglow", {beat, delayed(0.45F, beat), windDown}, {hearts});
}

// The kinds of shattering differ only in bit and colours. The bit also decides the motion: shards,
// flakes, leaves and crumbs are turned and spun by the recipe, while drops are not.
Template shatter(std::string name, const std::string& bit, std::vector<Color> colors) {
    return effect(std::move(name), {glow(kWhite, 6, 0.22F)},
                  {smoke(3, 2, 1.8F), debris(bit, std::move(colors), 8, 1.7F)});
}

Template pawPrint() {
    // The paw shrinks to its final size by 0.6 of 1.05 seconds, which is 0.63. The snow and the
    // ring wait for just that long, so they start as it lands; all three have to be changed
    // together.
    const FlashLook paw{.sprite = art("paw"),
                        .seconds = 1.05F,
                        .fromSize = {24, 18},
                        .toSize = {12, 9},
                        .growth = Ease::InCubic,
                        .grownAt = 0.6F,
                        .opaqueAt = 0.4F,
                        .fadeFrom = 0.75F};
    Emitter snow = burst("flake", {}, 18, 2.2F, 10);
    snow.startDelay = 0.63F;
    return effect("snowMonster_releaseEffect", {paw, delayed(0.63F, ring(kIce, 20, 0.65F))}, {snow});
}

Template blizzard() {
    Emitter snow = burst("flake", {}, 60, 3, 24);
    snow.duration = 1.1F;
    // Drag and speed are replaced as a pair. Speeds of 25 to 60 over a drag of 2.5 carry the
    // flakes about 10 to 24 units, so the far end still matches the reach of 24, but they get
    // there more slowly than with the usual drag of 6.
    snow.drag = 2.5F;
    snow.speed = {25, 60};
    return effect("snowMonster_clearScreenEffect", {gather(kIce, 36, 1), delayed(1, ring(kIce, 48, 0.5F))}, {snow});
}

/// Words that spring up amid confetti. `scale` keeps them one size on the screen however the board is fitted.
void buildBanner(Node& node, const std::string& words, int confetti, float scale) {
    const std::string sprite = "board/banners/" + words;
    // Lengths here are screen points times `scale`, which turns them into world units. The
    // lettering takes its size from the sprite itself, so that sprite has to exist.
    const FlashLook lettering{.sprite = sprite,
                              .seconds = 1.15F,
                              .toSize = findSprite(sprite)->size * scale,
                              .growth = Ease::OutBack,
                              .grownAt = 0.25F,
                              .to = {0, 22 * scale},
                              .fadeFrom = 0.8F};
    Emitter sprinkles = burst("sprinkle", rainbow(), confetti, 22 * scale, 170 * scale);
    sprinkles.lifetime = {0.7F, 1.1F};
    sprinkles.area = {160 * scale, 0};
    sprinkles.gravity = {0, -160 * scale};
    // The confetti is added before the lettering, the reverse of the order within paint(), so that
    // the words lie on top of it.
    node.add<ParticleSystem>(sprinkles);
    paint(node, {lettering}, {});
    // Must follow paint(), which has just set the lower effect order.
    node.ordered(kBannerOrder);
}

void setBanners(EffectTemplates& templates, float scale, Ref<GameUIManager> gum) {
    const auto cheer = [scale, gum](const std::string& words, int confetti) {
        // The inner closure copies the words, the count, the scale and the reference to the
        // manager, because the template is used after this function has returned and its arguments
        // are gone.
        return Template{words, [=](Node& node) {
                            buildBanner(node, words, confetti, scale);
                            node.add<WhenShown>([gum] { gum->makeAinmationWinOnce(); });
                        }};
    };
    templates.combo_nice = cheer("nice", 12);
    templates.combo_great = cheer("great", 18);
    templates.combo_excellent = cheer("excellent", 26);
    templates.combo_amazing = cheer("amazing", 36);
    templates.magic_time = cheer("magic", 24);
    // This one is not painted and so has no Lifespan; DestoryMe is added with a value of 2
    // instead. It also lacks the call to the manager that the cheers make when shown.
    templates.noMoreMoves = {"noMoreMoves", [scale](Node& node) {
                                 node.ordered(kBannerOrder).scaled(scale / 2).add<Image>("board/banners/no_moves");
                                 node.add<NoMoreMoves>();
                                 node.add<DestoryMe>(2.F);
                             }};
}

void setPieceEffects(EffectTemplates& templates) {
    templates.PieceDestroyEffect = {"PieceDestroyEffect", buildPiecePop};
    // The numbers are colour slots in the order of kColourNames, from blue at 0 to purple at 5.
    // Slots 6 and 7 get no burst here.
    templates.piece_lanse = colourBurst(0);
    templates.piece_huangse = colourBurst(1);
    templates.piece_lvse = colourBurst(2);
    templates.piece_hongse = colourBurst(3);
    templates.piece_hese = colourBurst(4);
    templates.piece_zise = colourBurst(5);
    templates.treasureCollectedAnim =
        effect("treasureCollectedAnim", {glow(kGold, 9, 0.5F), ring(kGold, 9)}, {debris("star", {kGold}, 10, 1.8F)});
    // With 30 units the blast is seven and a half cells wide, against three for bombAnim.
    templates.CountDownBoom = explosion("CountDownBoom", 30);
    templates.CountDownBoom_match = effect("CountDownBoom_match", {ring(kWhite, 7)}, {smoke(7, 2.6F, 2.8F)});
    templates.randomMonster_dead =
        effect("randomMonster_dead", {ring(kGold, 7)}, {smoke(6, 2.8F, 2.4F), debris("star", {kGold}, 6, 1.6F)});
}

void setSpecialEffects(EffectTemplates& templates) {
    templates.horizontalAnim = sweep("horizontalAnim", 0);
    templates.verticalAnim = sweep("verticalAnim", 90);
    templates.TRBLAnim = sweep("TRBLAnim", 30);
    templates.TLBRAnim = sweep("TLBRAnim", -30);
    // As wide as the three cells that it destroys.
    templates.bombAnim = explosion("bombAnim", 3 * kCellUnits);
    templates.rainbowAnim = rainbowCall();
    templates.rainbowAfterglow = rainbowAfterglow();
    templates.starAnim = effect("starAnim", {glow(kGold, 8)}, {burst("star", rainbow(), 10, 1.8F, 5)});
    templates.hecheng_effect =
        effect("hecheng_effect", {glow(kWhite, 7), ring(kGold, 8.5F, 0.4F)}, {burst("star", {kGold}, 8, 1.4F, 4.4F)});
    templates.convertingAnim = effect("convertingAnim", {glow(kWhite, 7, 0.4F), ring(kPink, 7.5F, 0.4F)},
                                      {burst("sparkle", rainbow(), 8, 1.8F, 3.6F)});
}

void setCellEffects(EffectTemplates& templates) {
    templates.rockAnim = shatter("rockAnim", "leaf", {rgb(0x62d24e), rgb(0x7fe6d2), kPink});
    templates.lockAnim = shatter("lockAnim", "shard", {kWhite, kIce});
    templates.iceAnim = shatter("iceAnim", "flake", {});
    templates.shadedAnim = shatter("shadedAnim", "shard", {kIce});
    templates.plane_weihua = shatter("plane_weihua", "crumb", {rgb(0x7a3f24), rgb(0xa8623a)});
    templates.plane_bingshan = shatter("plane_bingshan", "crumb", {rgb(0xb9aecd), rgb(0xe6def2)});
    templates.plane_shitouposui = shatter("plane_shitouposui", "drop", {rgb(0xff8fbb), rgb(0xffb865)});
    templates.plane_zhalan = shatter("plane_zhalan", "sprinkle", {rgb(0xf7c277), rgb(0xe09a48)});
    templates.plane_yinseposui = shatter("plane_yinseposui", "shard", {kIce, rgb(0x6fc0f5)});
    templates.snowMonster_releaseEffect = pawPrint();
    templates.snowMonster_clearScreenEffect = blizzard();
}

/// The likeness of a piece, shrinking in a glow of its colour. The kind that launches it moves and releases it.
std::vector<Template> mergeParticles() {
    // The index of a template is its colour slot. Nothing here adds a Lifespan, as paint() would,
    // so a particle does not end itself.
    std::vector<Template> particles;
    for (size_t slot = 0; slot < kColourSlots; ++slot) {
        particles.emplace_back(inColour("merge_", slot), [slot](Node& node) {
            // One look serves both flashes, so they share the 0.7 seconds, the even pace and the
            // fade from 0.56 seconds on. The tinted glow is added first and lies beneath the
            // picture of the piece.
            FlashLook look{.sprite = art("glow"),
                           .color = kColourTints[slot].withAlpha(0.6F),
                           .seconds = 0.7F,
                           .fromSize = Vec2{5},
                           .toSize = Vec2{2},
                           .growth = Ease::Linear,
                           .fadeFrom = 0.8F};
            node.ordered(kEffectOrder).add<Flash>(look);
            look.sprite = inColour("board/treats/", slot);
            look.color = kWhite;
            // The piece shrinks from 3.4 to 0.4 while its glow goes only from 5 to 2, so the glow
            // outlasts it as a visible halo.
            look.fromSize = Vec2{3.4F};
            look.toSize = Vec2{0.4F};
            node.add<Flash>(look);
        });
    }
    return particles;
}

void setMergeParticles(Node& kinds) {
    const std::vector<Template> particles = mergeParticles();
    // The node has to carry all four kinds already, since each is fetched and written to at once.
    kinds.get<HorizontalPiece>()->HorizontalMergeEffect = particles;
    kinds.get<VerticalPiece>()->VerticalMergeEffect = particles;
    kinds.get<BombPiece>()->BoomMergeEffect = particles;
    kinds.get<SpecialFive>()->fiveMergeEffect = particles;
}

}  // namespace

void addBoardEffects(LevelScene& scene) {
    // The component doubles as the set of templates that the functions below fill, so it has to be
    // added before they run.
    auto& animations = scene.levelObject.add<CustomAnimations>();
    scene.gm.animScript = &animations;
    scene.levelObject.add<MagicTime>().animationScripte = animations;

    setPieceEffects(animations);
    setSpecialEffects(animations);
    setCellEffects(animations);
    // The scale is read from the camera once and kept in the banner closures. The camera must
    // therefore be fitted to the level beforehand; a later change of its size would not reach the
    // banners.
    setBanners(animations, unitsPerPoint(scene.camera), scene.levelObject.get<GameUIManager>());
    setMergeParticles(*scene.gm.pieceManager);
}

}  // namespace crumb
